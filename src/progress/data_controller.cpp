/*
 * Holds the live progress record, moves it to and from the save file and turns experience into
 * levels. Player, weapon and defence gains share one pattern: add, compare with a cumulative
 * threshold, then either raise the level and save, or take the gain back while an earlier level-up
 * waits. Reached levels are announced through BattleHooks.
 */
#include "progress/data_controller.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/battle_hooks.hpp"
#include "progress/save_system.hpp"

namespace grim {

GlobalInstance<DataController> DataController::instance;

namespace {
// Experience never wraps around: a record near the top of the range stays there.
int32_t AddXp(int32_t have, int gain) {
    // Added in 64 bits, since the 32-bit sum could overflow before the clamp.
    const int64_t sum = static_cast<int64_t>(have) + gain;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The threshold to leave `level`; a level below 0 (never written by the game) uses the first.
template <size_t N>
int32_t Threshold(const std::array<int32_t, N>& table, int32_t level) {
    // The limit N - 2 keeps the unused last entry out of reach: the seven player entries serve
    // levels 0..5.
    return table[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(N) - 2))];
}
}  // namespace

GameObject* DataController::AddToScene(Scene& scene) {
    GameObject* obj = scene.CreateObject("DataController");
    obj->AddComponent<DataController>();
    return obj;
}

void DataController::Awake() {
    if (!ClaimInstance(instance)) return;
    scene().DontDestroyOnLoad(gameObject);
}

void DataController::LoadData() {
    if (unsaved_) return;  // what the file holds is older than what the player has
    // Only the GameData part is replaced; the component itself and unsaved_ stay as they are.
    if (std::optional<GameData> stored = SaveSystem::LoadData())
        static_cast<GameData&>(*this) = *stored;
    else
        ApplyFirstStart();
}

void DataController::SaveData() {
    unsaved_ = !SaveSystem::SaveData(*this);
}

void DataController::ApplyFirstStart() {
    sound = true;
    level = 0;
    gems = 1;
    cAbility = 10;  // above 9: no ability chosen
    gunsB[0] = true;
    cammosB[0][0] = true;
    playersB[0] = true;
    totemsB[0] = true;
    std::fill_n(mapsUnlocked.begin(), 8, true);
    date = DateTime::Local(LocalClock::NowTicks());
    towerLevel.fill(0);
    gunLevel.fill(0);
}

void DataController::Xpplus(int x) {
    if (level > kTopPlayerLevel - 1) return;
    const int32_t before = xp;
    xp = AddXp(xp, x);
    // One gain raises one level at most: 20 + 100 = 120 experience passes both 23 and 100, yet
    // leads only to level 1. While levelUp is set, the next gain is taken back and the total stays
    // at 120.
    if (xp < Threshold(llevels, level)) return;
    if (levelUp) {
        xp = before;  // one level per menu visit
        return;
    }
    level += 1;
    levelUp = true;
    BattleHooks::SetLevelUp(0, 0);
    SaveData();
}

void DataController::GunXp(int number, int gain) {
    // Checked against the marks, which have 10 entries where the level and experience arrays have
    // 20.
    if (number < 0 || number >= static_cast<int>(gunLevelUp.size())) return;
    if (gunLevel[number] >= kTopItemLevel || BattleHooks::Tutorial()) {
        Log::Write("Level Overpass");
        return;
    }
    ItemXp(gunLevel, gunxp, gunLevelUp, number, gain, 1);
}

void DataController::TowerXP(int number, int gain) {
    if (number < 0 || number >= static_cast<int>(towerLevelUp.size())) return;
    if (towerLevel[number] >= kTopItemLevel || BattleHooks::Tutorial()) return;
    ItemXp(towerLevel, towerxp, towerLevelUp, number, gain, 2);
}

void DataController::ItemXp(std::array<int32_t, 20>& levels, std::array<int32_t, 20>& exp,
                            std::array<bool, 10>& marks, int number, int gain, int bannerType) {
    const int32_t before = exp[number];
    exp[number] = AddXp(before, gain);
    if (exp[number] < Threshold(gunLevels, levels[number])) return;
    if (marks[number]) {
        Log::Write("Xp Overpass");
        exp[number] = before;
        return;
    }
    levels[number] += 1;
    marks[number] = true;
    // Saved before the banner is requested, so the new level is stored by then if the save
    // succeeds.
    SaveData();
    BattleHooks::SetLevelUp(bannerType, number);
}

int DataController::TotemUpgradeLevel(int k) const {
    // An upgrade that is owned but not equipped counts as 0.
    if (k < 0 || k >= static_cast<int>(totemUp.size()) || !totemUp[static_cast<size_t>(k)]) return 0;
    return std::clamp<int32_t>(totemUpgrades[static_cast<size_t>(k)], 0, kTopTotemUpgrade);
}

void DataController::SetGunPlus(int number, int part, bool set) {
    if (number < 0 || number >= static_cast<int>(gunPlus.size()) || part < 0 ||
        part >= static_cast<int>(gunPlus[0].size()))
        return;
    gunPlus[number][part] = set;
}

bool DataController::CheckNewDay() {
    const int64_t now = LocalClock::NowTicks();
    // Less than a whole day keeps the old date, so repeated visits do not push the next reset
    // back.
    if (LocalClock::WholeDaysBetween(date.ticks, now) < 1) return false;
    restartTimes = 0;
    date = DateTime::Local(now);
    SaveData();
    return true;
}

}  // namespace grim
