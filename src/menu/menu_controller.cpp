/*
 * Turns the saved progress record into the menu screen and carries the player's button presses
 * back into it. Start reloads the record, grants what pending level-ups bring, and only then draws
 * the chests, counters, locks and badges that depend on those grants. Afterwards, handlers that
 * change the record follow one pattern: check that it exists, change it, save it and refresh the
 * widgets that show it. Delayed steps are started by name through Invoke and found in the table of
 * Invokables. A battle start sets a flag that blocks a second one until the next Start.
 */
#include "menu/menu_controller.hpp"

#include <algorithm>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "grim/settings.hpp"
#include "menu/menu_texts.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "services/online_services.hpp"

namespace grim {

GlobalInstance<MenuController> MenuController::instance;

namespace {
constexpr float kMusicVolume = 0.5f;
// Positions in the record's gunCammo list of the two weapons whose pictures the menu shows.
constexpr int kWeaponRk7 = 8;
constexpr int kWeaponAk17 = 2;
constexpr int kCheatCode = 11;
// Map buttons 0..7 can start a battle; StartBattle ignores other numbers.
constexpr int kMaps = 8;
// The level each mode panel needs: normal, race, hard, online. Lock button k covers panel k + 1.
constexpr std::array<int, 4> kModeLevel{0, 2, 3, 3};

DataController* Data() {
    return DataController::instance.get();
}

void SetText(const Weak<UiText>& t, const std::string& s) {
    if (UiText* w = t.get()) w->text = s;
}

// A number outside the set gives null, and SetSprite ignores null, so an unknown item number in
// the record leaves the picture already in the widget instead of reading past the set.
template <class Set>
const Sprite* At(const Set& set, int index) {
    if (index < 0 || index >= static_cast<int>(set.size())) return nullptr;
    return set[static_cast<size_t>(index)];
}

void SetSprite(const Weak<UiImage>& img, const Sprite* s) {
    if (UiImage* i = img.get(); i && s) i->sprite = s;
}

bool WholeDaysAtLeast(const DateTime& since, int days) {
    return LocalClock::WholeDaysBetween(since.ticks, LocalClock::NowTicks()) >= days;
}
}  // namespace

const InvokeTable& MenuController::Invokables() const {
    // Built once, on the first call, with the base component's table behind it. The names are the
    // very strings passed to Invoke, so renaming a step means changing it both here and at each
    // call.
    static const InvokeTable table =
        InvokeTable::Of<MenuController>({{"LoadMap", &MenuController::LoadMap},
                                         {"LoadHardMap", &MenuController::LoadHardMap},
                                         {"LoadRaceMap", &MenuController::LoadRaceMap},
                                         {"SetShare", &MenuController::SetShare},
                                         {"UploadScores", &MenuController::UploadScores},
                                         {"SetTuto", &MenuController::SetTuto},
                                         {"UnlockUnlock", &MenuController::UnlockUnlock},
                                         {"SetOnLevel", &MenuController::SetOnLevel},
                                         {"SetOffLevel", &MenuController::SetOffLevel},
                                         {"SetOffLevel2", &MenuController::SetOffLevel2},
                                         {"SetBlockLevelUp", &MenuController::SetBlockLevelUp}},
                                        &Component::Invokables());
    return table;
}

void MenuController::Awake() {
    // Takes the shared slot only when it is empty, so a second menu does not displace the first.
    if (!instance) instance = this;
}

void MenuController::Start() {
    DataController* d = Data();
    // 1. Normal speed (a lost battle leaves slow motion behind), the record as saved.
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    // This return also protects ShowBests and ShowModeLocks further down, which use the record
    // without a null check of their own.
    if (!d) {
        Log::Write("Data dont found");
        return;
    }
    // Has to come before the steps below, since they all work from the loaded record.
    d->LoadData();
    isReadyUnlock = true;
    if (Animator* a = enemyAnim.get()) a->SetTrigger("Attack");

    // 2. A new day gives the day's continues back (and saves).
    d->CheckNewDay();

    // 3. The share offer comes back six days after the last share.
    if (WholeDaysAtLeast(d->shareDate, kShareDays) && d->xp >= kShareMinXp)
        Invoke("SetShare", 1.5f);

    // 4. The character, totem and weapon pictures.
    ShowPreviews();

    // 5. A cheat code redeemed earlier stays in force.
    if (d->codes[kCheatCode]) MegaHack();

    // 6. Sound, and the per-map locks (every map is always open).
    SetMusicForSound();
    SetSprite(soundI, soundSprite[d->sound ? 1 : 0]);
    for (auto* locks : {&mapLocks, &raceLocks, &hardLocks})
        for (const auto& l : *locks) Show(l, false);

    // 7. Best results.
    ShowBests();

    // 8. Links, then the rewards of the levels reached since the last visit.
    web = Links();
    // The order matters: the grants made here can add chests and light alerts, so the chest row,
    // the save and the badges come later. The pending flags are cleared only in memory, and the
    // SaveData below stores them together with the grants, so the same level is not paid again on
    // the next visit.
    BuildLevelUpList();
    if (levelUpCount > 0) SetLevelUpPanel();

    // 9. The chest row.
    LayOutChests();

    // 10. The gift from level 1 on, the follow-up tutorials once each.
    Show(gift, d->level > 0);
    // The flag is dropped as soon as the panel is shown, and the save below makes that last, so
    // the next visit does not open it again.
    if (d->tut1 && !d->tutC) {
        Show(tutPanel, true);
        d->tut1 = false;
    }
    if (d->tut2 && !d->tutC2) {
        Show(tutPanel2, true);
        d->tut2 = false;
    }
    d->SaveData();

    // 11. Level, experience and counters.
    SetLevel();
    UpdateText();

    // 12. Mode locks.
    ShowModeLocks();

    // 13. No start under way; the link rewards already paid lose their badges.
    load = false;
    for (size_t i = 0; i < plusCoinsUrl.size(); ++i)
        if (d->urlOpen[i]) Show(plusCoinsUrl[i], false);

    // 14. The pending leaderboard result, and the first-start tutorial.
    if (d->typeLdb > 0) Invoke("UploadScores", 0.8f);
    // Level 0 marks a player who has not yet gained a level; the tutorial opens one second after
    // the menu.
    if (d->level == 0) Invoke("SetTuto", 1);

    // 15. Badges and texts.
    CheckAlerts();
    CheckIdiom();
}

// Needs both the record and the SM object; without either, the pictures stay as they were. The
// totem is picked by ctotem, the two weapon pictures by the camouflage number stored for that
// weapon.
void MenuController::ShowPreviews() {
    DataController* d = Data();
    SM* sm = SM::instance.get();
    if (!d || !sm) return;
    sm->ChangePlayer();
    if (PlayerCanvas* p = player.get()) p->ChangePlayer();
    if (PlayerCanvas* p = player2.get()) p->ChangePlayer();
    SetSprite(totemI, At(sm->totem, d->ctotem));
    SetSprite(playerCgun, At(sm->rk7, d->gunCammo[kWeaponRk7]));
    SetSprite(playerPanelGun, At(sm->ak17, d->gunCammo[kWeaponAk17]));
}

// Whole minutes are 6000 hundredths. For 8345: 8345 / 6000 = 1 minute, 83 - 60 = 23 seconds, 45
// left, giving "1:23:45". The parts are not padded with zeros, so 6105 reads "1:1:5".
std::string MenuController::RaceTime(int v) {
    const int minutes = v / 6000;
    const int seconds = v / 100 - minutes * 60;
    return std::to_string(minutes) + ":" + std::to_string(seconds) + ":" + std::to_string(v % 100);
}

void MenuController::ShowBests() {
    DataController* d = Data();
    // Caps the number of labels filled at 20, so extra labels in the scene never push the index
    // into the record beyond 19.
    const auto maps = [](const std::vector<Weak<UiText>>& texts) {
        return std::min(texts.size(), static_cast<size_t>(20));
    };
    for (size_t i = 0; i < maps(waveBestText); ++i)
        SetText(waveBestText[i], std::to_string(d->waveBest[i]));
    for (size_t i = 0; i < maps(hardBest); ++i)
        SetText(hardBest[i], std::to_string(d->hardBest[i]));
    for (size_t i = 0; i < maps(raceBestText); ++i)
        SetText(raceBestText[i], RaceTime(d->raceBest[i]));
}

// Packs the visible chest buttons without gaps, counting them in lchest. With 3 normal, 0 rare and
// 1 epic chest, button 0 takes chestPos[0] and shows "1", button 1 stays hidden, and button 2
// takes chestPos[1] and shows "3". All buttons are hidden first, so a repeated call also removes a
// kind that has run out.
void MenuController::LayOutChests() {
    DataController* d = Data();
    if (!d) return;
    lchest = 0;
    for (const auto& c : chests) Show(c, false);
    // Button 0 is the epic chest (kind 2), button 1 the rare (1), button 2 the normal (0).
    for (int button = 0; button < 3; ++button) {
        const int count = d->chest[static_cast<size_t>(2 - button)];
        if (count <= 0) continue;
        GameObject* c = chests[static_cast<size_t>(button)].get();
        if (c) {
            c->SetActive(true);
            // With fewer positions than chests, the surplus button is still shown and counted but
            // stays where it was.
            if (lchest < static_cast<int>(chestPos.size())) {
                const Vec2 p = chestPos[static_cast<size_t>(lchest)];
                if (UiRect* r = c->GetComponent<UiRect>())
                    r->SetAnchoredPosition(p);
                else
                    c->transform.localPosition = Vec3{p.x, p.y, 0};
            }
        }
        SetText(chestC[static_cast<size_t>(button)], std::to_string(count));
        ++lchest;
    }
    // The chest hint follows the last chest shown.
    if (GameObject* hint = tutChes.get(); hint && !chestPos.empty())
        if (UiRect* r = hint->GetComponent<UiRect>()) {
            // With no chest shown, lchest - 1 is -1 and the clamp turns it into 0, so the hint
            // waits at the first position; the upper limit covers a short chestPos. The hint sits
            // 66 units to the right of the chest.
            const size_t last = static_cast<size_t>(std::clamp(lchest - 1, 0, static_cast<int>(chestPos.size()) - 1));
            r->SetAnchoredPosition({chestPos[last].x + 66, chestPos[last].y});
        }
}

// Lock k guards panel k + 1, because the normal panel has no lock. At level 2 the race lock (needs
// 2) is hidden, while the hard and online locks (need 3) are shown.
void MenuController::ShowModeLocks() {
    const int level = Data()->level;
    for (size_t k = 0; k < btnLocks.size(); ++k) Show(btnLocks[k], level < kModeLevel[k + 1]);
}

void MenuController::SetPanel(int x) {
    DataController* d = Data();
    if (!d) return;
    if (x < 0 || x > 3) return;
    // A locked mode leaves the current panel open and says which level is needed: at level 1,
    // choosing race plays the error sound and calls Unlock(2).
    if (d->level < kModeLevel[static_cast<size_t>(x)]) {
        PlaySound(1);
        Unlock(kModeLevel[static_cast<size_t>(x)]);
        return;
    }
    const std::array<Weak<GameObject>*, 4> panels{&normalP, &raceP, &hardP, &onlineP};
    // Exactly one of the four panels is left visible, and MarkMode brings the buttons into line
    // with it.
    for (size_t i = 0; i < panels.size(); ++i) Show(*panels[i], static_cast<int>(i) == x);
    MarkMode(x);
}

void MenuController::MarkMode(int x) {
    shownMode = x;
    for (size_t i = 0; i < modeImages.size(); ++i) {
        const bool on = static_cast<int>(i) == x;
        if (UiImage* img = modeImages[i].get()) img->color = on ? Color::White() : Color{0.6f, 0.6f, 0.64f, 1};
        if (UiText* t = modesText[i].get()) t->color.a = on ? 1 : 0.75f;
        Show(modeChosen[i], on);
    }
}

// Shared start of the three battle kinds. The chosen map is saved before the scene changes, and
// the scene itself is loaded by `step` after kStartDelay. `sceneName` is only checked here, so it
// must be the same scene that `step` loads.
void MenuController::StartBattle(int x, const char* step, const char* sceneName) {
    DataController* d = Data();
    if (load || !d) return;
    if (x < 0 || x >= kMaps) return;
    // A build without that scene would leave the menu waiting for ever.
    if (!Scene::IsRegistered(sceneName)) {
        PlaySound(1);
        return;
    }
    // Covers the delay before the scene loads: a second press in that time would queue another
    // load and overwrite the chosen map. Set only after the checks above, so a refused start does
    // not block the menu.
    load = true;
    // Buttons count from 0, the record's maps from 1: button 3 stores map 4.
    d->cMap = x + 1;
    d->SaveData();
    Invoke(step, kStartDelay);
}

void MenuController::LoadGame(int x) {
    StartBattle(x, "LoadMap", "Prueba");
}
void MenuController::LoadHard(int x) {
    StartBattle(x, "LoadHardMap", "Hard");
}
void MenuController::LoadRace(int x) {
    StartBattle(x, "LoadRaceMap", "Race0");
}
void MenuController::LoadMap() {
    scene().LoadScene("Prueba");
}
void MenuController::LoadHardMap() {
    scene().LoadScene("Hard");
}
void MenuController::LoadRaceMap() {
    scene().LoadScene("Race0");
}

// `x` is the chest kind as the record indexes it (0 normal, 1 rare, 2 epic), the reverse of the
// button order in the chest row. The kind is saved for the chest scene; the count is not reduced
// here.
void MenuController::OpenChest(int x) {
    DataController* d = Data();
    if (!d || x < 0 || x > 2) return;
    const int count = d->chest[static_cast<size_t>(x)];
    if (count <= 0) {
        Log::Write("No chest " + std::to_string(x) + ": " + std::to_string(count));
        return;
    }
    d->cChest = x;
    d->SaveData();
    scene().LoadScene("Chest");
}

void MenuController::OpenStore(int x) {
    // Calling an empty std::function throws, so without a registered page opener the press does
    // nothing and the panel stays closed. OpenScreen checks its own functions for the same reason.
    if (!openStorePage) return;
    Show(storePanel, true);
    openStorePage(x);
}

void MenuController::OpenScreen(int x) {
    if (x < 0 || x >= kScreens || !openScreen[static_cast<size_t>(x)]) return;
    openScreen[static_cast<size_t>(x)]();
}

void MenuController::OpenUrl(int x) {
    if (x < 0 || x >= static_cast<int>(web.size())) return;
    Browser::OpenUrl(web[static_cast<size_t>(x)]);
}

// Pays the reward for link `x` once. The urlOpen flag is set before the coins are added and saved
// along with them, so later calls return early, and Start uses the same flag to hide the badge on
// the next visit.
void MenuController::CheckCoins(int x) {
    DataController* d = Data();
    if (!d || x < 0 || x >= static_cast<int>(d->urlOpen.size())) return;
    if (d->urlOpen[static_cast<size_t>(x)]) return;
    d->urlOpen[static_cast<size_t>(x)] = true;
    Show(plusCoinsUrl[static_cast<size_t>(x)], false);
    PlaySound(0);
    SatAddTo(d->coins, kLinkCoins);
    d->SaveData();
    UpdateText();
}

// Muting sets the volume to 0 and does not stop the source. A missing record counts as sound off.
void MenuController::SetMusicForSound() {
    DataController* d = Data();
    if (AudioSource* m = audfond.get()) m->volume = d && d->sound ? kMusicVolume : 0;
}

void MenuController::SetSound() {
    DataController* d = Data();
    if (!d) return;
    d->sound = !d->sound;
    SetSprite(soundI, soundSprite[d->sound ? 1 : 0]);
    SetMusicForSound();
    d->SaveData();
}

void MenuController::BackSound(bool x) {
    // Restoring goes through the saved setting, so a player who had turned the sound off does not
    // get music back.
    if (x)
        SetMusicForSound();
    else if (AudioSource* m = audfond.get())
        m->volume = 0;
}

// The menu's one-shot clips all go through here, so the sound setting is checked in one place; an
// unset clip is skipped.
void MenuController::PlayClip(const AudioClip* clip) {
    DataController* d = Data();
    if (!d || !d->sound || !clip) return;
    if (AudioSource* a = aud.get()) a->PlayOneShot(clip);
}

void MenuController::MenuClick() {
    PlayClip(click);
}

// 0 is the coin sound, 1 the refusal sound; other numbers are silent.
void MenuController::PlaySound(int x) {
    if (x == 0) PlayClip(chaChing);
    if (x == 1) PlayClip(error);
}

void MenuController::Unlock(int x) {
    // Ignores presses while the message is still running, so the animation is not triggered again
    // halfway. UnlockUnlock lifts the block after kUnlockLockout.
    if (!isReadyUnlock) return;
    std::string text;
    // When there is no text for level `x`, the label keeps its former wording but the animation
    // still plays. Without a record, language 0 is used.
    if (MenuTexts::UnlockText(x, Data() ? Data()->idiom : 0, text)) SetText(unlockText, text);
    if (Animator* a = unlockAnim.get()) a->SetTrigger("Unlock");
    isReadyUnlock = false;
    Invoke("UnlockUnlock", kUnlockLockout);
}

void MenuController::UnlockUnlock() {
    isReadyUnlock = true;
}

void MenuController::UpdateText() {
    DataController* d = Data();
    if (!d) return;
    const std::string coins = std::to_string(d->coins);
    const std::string gems = std::to_string(d->gems);
    SetText(coinsText, coins);
    SetText(gemsText, gems);
    for (const auto& t : coinsTexts) SetText(t, coins);
    for (const auto& t : gemsTexts) SetText(t, gems);
}

// For callers that have changed chests or currency in the record: redraws both, then saves.
void MenuController::UpdateMenu() {
    LayOutChests();
    UpdateText();
    if (DataController* d = Data()) d->SaveData();
}

void MenuController::CheckAlerts() {
    DataController* d = Data();
    if (!d) return;
    const auto count = [](auto first, auto last) {
        return static_cast<int>(std::count(first, last, true));
    };
    const auto grid = [&](const auto& g) {
        int n = 0;
        for (const auto& row : g) n += count(row.begin(), row.end());
        return n;
    };
    const auto& pa = d->playerAlert;
    // One sum per screen button: player, totem, weapon, tower. The playerAlert ranges follow the
    // layout in LevelUpRewards: weapon 1 is flag 29 + 1 = 30, defence kind 0 is flag 40. With only
    // flags 4 and 11 set, the player badge shows 2 and the others get nothing from this list.
    // Moving an alert constant means adjusting these ranges too.
    const std::array<int, 4> sums{
        count(pa.begin(), pa.begin() + 20),
        count(d->totemAlert.begin(), d->totemAlert.end()),
        count(pa.begin() + 30, pa.begin() + 40) + grid(d->weaponAlert),
        count(pa.begin() + 40, pa.begin() + 50) + grid(d->towerAlert),
    };
    for (size_t i = 0; i < sums.size(); ++i) {
        GameObject* badge = unlockAlerts[i].get();
        if (!badge) continue;
        badge->SetActive(sums[i] > 0);
        if (sums[i] <= 0) continue;
        if (UiText* t = badge->GetComponentInChildren<UiText>(true))
            t->text = std::to_string(sums[i]);
    }
}

// The bar shows progress between two cumulative thresholds. If table[0] were 100 and table[1] 300,
// level 1 with 150 experience would give (150 - 100) / (300 - 100) = 0.25. Level 0 starts from 0,
// and the top level is full without looking up a next threshold. The clamp covers experience that
// does not match the level.
float MenuController::LevelFill(int level, int xp) {
    const auto& table = DataController::llevels;
    if (level >= DataController::kTopPlayerLevel) return 1;
    level = std::max(level, 0);
    const float previous =
        level > 0 ? static_cast<float>(table[static_cast<size_t>(level - 1)]) : 0;
    const float next = static_cast<float>(table[static_cast<size_t>(level)]);
    const float fill = (static_cast<float>(xp) - previous) / (next - previous);
    return std::clamp(fill, 0.0f, 1.0f);
}

void MenuController::SetLevel() {
    DataController* d = Data();
    if (!d) return;
    SetText(levelT, MenuTexts::LevelLabel(d->level));
    if (UiImage* bar = levelI.get()) bar->fillAmount = LevelFill(d->level, d->xp);
}

void MenuController::PlusCoins(int x) {
    DataController* d = Data();
    if (!d) return;
    SatAddTo(d->coins, x);
    UpdateText();
    d->SaveData();
}

void MenuController::MegaHack() {
    DataController* d = Data();
    if (!d) return;
    Show(hackBtn, true);
    // Start calls this on each visit once the code is redeemed, so only levels up to 4 are raised.
    // It runs before the mode locks are drawn, and level 5 passes every entry of kModeLevel.
    if (d->level <= 4) {
        d->level = 5;
        d->SaveData();
    }
}

void MenuController::UploadScores() {
    if (DataController* d = Data()) OnlineServices::UpdateLeaderboard(d->typeLdb);
}

void MenuController::SetShare() {
    // Without a social network there is nothing to share with.
    if (OnlineServices::HasSocial()) Show(shareB, true);
}

// Adds two epic chests (kind 2) and stamps the current time, which restarts the kShareDays wait
// that Start checks.
void MenuController::FShare() {
    DataController* d = Data();
    if (!d) return;
    SatAddTo(d->chest[2], 2);
    Show(shareB, false);
    d->shareDate = DateTime::Local(LocalClock::NowTicks());
    UpdateMenu();  // also saves
}

void MenuController::MinusGift() {
    DataController* d = Data();
    if (!d) return;
    // The limit is tested before the video is shown. Nothing is shortened here: MinusTimeGiftVideo
    // moves the time and counts the use.
    if (d->giftTimes >= kMaxGiftShortenings) {
        PlaySound(1);
        return;
    }
    d->rewardType = 2;
    d->SaveData();
    OnlineServices::DisplayVideo();
}

void MenuController::MinusTimeGiftVideo() {
    DataController* d = Data();
    if (!d) return;
    // A gift time closer to the calendar's start than 40 minutes stops at its start
    // instead of wrapping round to the far future.
    d->giftTime = d->giftTime > kGiftShortening ? d->giftTime - kGiftShortening : 0;
    d->giftTimes += 1;
    // Runs after the time and the counter have changed, so the gift's refresh can read the new
    // values.
    if (giftComplete) giftComplete();
    UpdateText();
    d->SaveData();
}

namespace {
std::array<std::string, 5> BuildLinks() {
    return {settings::kLinkSocialPage, settings::kLinkMicroBlog, settings::kLinkVideoChannel,
            settings::kLinkAssetSite1, settings::kLinkAssetSite2};
}
// The table is created on first use, so links can be replaced before a menu exists. Start copies
// it into `web`, which means a later SetLinks reaches OpenUrl only after the next Start.
std::array<std::string, 5>& LinkTable() {
    static std::array<std::string, 5> links = BuildLinks();
    return links;
}
}  // namespace

const std::array<std::string, 5>& MenuController::Links() { return LinkTable(); }
void MenuController::SetLinks(const std::array<std::string, 5>& links) { LinkTable() = links; }
void MenuController::ResetLinks() { LinkTable() = BuildLinks(); }

void MenuController::SetTuto() {
    Show(tutoP, true);
}

std::string MenuController::GetTowerName(int x) const {
    return MenuTexts::TowerName(x, Data() ? Data()->idiom : 0);
}

}  // namespace grim
