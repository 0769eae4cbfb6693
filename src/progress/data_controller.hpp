#pragma once

#include <array>
#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "progress/game_data.hpp"

namespace grim {

class GameObject;
class Scene;

// The player's progress record, held by one component that lives from the first scene to the
// end of the program. Its stored fields are those of GameData; every change is saved at once
// by the operation that made it.
//
// Every scene carries one (AddToScene in its builder). The first to wake becomes the global
// instance and is kept alive across scene loads; any later one removes its own object, so a
// scene loaded again adds no second holder.
class DataController : public Component, public GameData {
public:
    static GlobalInstance<DataController> instance;

    // Cumulative experience needed to leave a player level (0..5; the last entry is unused).
    static constexpr std::array<int32_t, 7> llevels{23, 100, 350, 1000, 4500, 15000, 1};
    // Cumulative experience needed to leave a weapon or defence level (0..4; last unused).
    static constexpr std::array<int32_t, 6> gunLevels{120, 600, 3000, 7000, 20000, 1};
    static constexpr int32_t kTopPlayerLevel = 6;
    static constexpr int32_t kTopItemLevel = 5;
    // Totem upgrades come in levels 1 to 3 (0: not owned).
    static constexpr int32_t kTopTotemUpgrade = 3;

    // Adds the progress holder's object to a scene; each scene builder calls it.
    static GameObject* AddToScene(Scene& scene);

    void Awake() override;

    // Replaces the live record by the save file's, or applies the first-start values when
    // there is no usable file (and changes nothing else then). After a save that failed the
    // file is older than the live record, which is then kept as it is (the map just chosen,
    // the coins just won), until a save succeeds again.
    void LoadData();
    void SaveData();
    // Whether the last save failed, so the file lags behind the live record.
    bool unsaved() const { return unsaved_; }

    // Experience: the player, a weapon and a defence kind. A level reached is only marked
    // (levelUp, gunLevelUp, towerLevelUp) for the menu to reward; while a mark waits, a gain
    // that would reach the next threshold is refused. Saves only when a level is reached.
    void Xpplus(int x);
    void GunXp(int number, int gain);
    void TowerXP(int number, int gain);

    // The level of totem upgrade `k` as a battle applies it: 0 unless it is equipped, and
    // within 0..kTopTotemUpgrade whatever the file holds.
    int TotemUpgradeLevel(int k) const;

    // Weapon attachment `part` of weapon `number` equipped or removed. Does not save.
    void SetGunPlus(int number, int part, bool set);

    // The menu's start: when a whole day has passed since `date`, the day's continues start
    // again (restartTimes = 0, date = now) and the record is saved. True when it did.
    bool CheckNewDay();

private:
    void ApplyFirstStart();
    bool unsaved_ = false;
    // Weapons and defence kinds gain alike; `bannerType` is the director's banner kind.
    void ItemXp(std::array<int32_t, 20>& levels, std::array<int32_t, 20>& exp,
                std::array<bool, 10>& marks, int number, int gain, int bannerType);
};

}  // namespace grim
