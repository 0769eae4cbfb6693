// The battle screen's side of the director: texts, sounds, the level-up banner, the
// tutorial's end and the end-of-battle time.
#include "battle/game_controller.hpp"
#include "platform/time.hpp"
#include "progress/data_controller.hpp"

namespace grim {

// Rebuilds the strings from the counters, so it must be called after points, ammunition or gun
// levels change. Without a second weapon the second slot's strings keep their last value.
void GameController::UpdateText() {
    ammoText = std::to_string(ammoClip) + "/" + std::to_string(ammoLeft);
    gunL1Text = std::to_string(gunlevel1);
    pointsText = std::to_string(points);
    if (secondWeapon) {
        gunL2Text = std::to_string(gunlevel2);
        ammoText2 = std::to_string(ammoClip2) + "/" + std::to_string(ammoLeft2);
    }
}

// Only queues the sound's number in soundsPlayed; with sound switched off, or no progress record,
// the request is dropped and not kept for later.
void GameController::PlaySound(int x) {
    DataController* d = DataController::instance.get();
    if (!d || !d->sound) return;
    soundsPlayed.push_back(x);
}

void GameController::ZombieClip(float p) {
    if (nreceivePoints) return;
    zombieClipPitch = p;
    PlaySound(kZombieDeathSound);
}

void GameController::Click() { PlaySound(kClickSound); }

void GameController::ShowHearts() { heartsShown = life; }

void GameController::FlashScreen(const char* trigger) { lastFlash = trigger; }

void GameController::SetLevelUp(int type, int type2) {
    // A level-up that arrives during another's 2 s is dropped, not queued, and makes no sound.
    if (levelUpShowing) return;
    PlaySound(kSuccessSound);
    levelUpShowing = true;
    levelUpType = type;
    levelUpItem = type2;
    Invoke("SetLevelUpOff", 2);
}

void GameController::SetLevelUpOff() { levelUpShowing = false; }

void GameController::DoSlowMotion() {
    Time::SetTimeScale(0.1f);
    // The physics step shrinks with the time scale, to 0.002, so that physics still runs about 50
    // steps per real second and slow motion stays smooth.
    Time::SetFixedDeltaTime(0.02f * 0.1f);
}

void GameController::TimeOver() { Time::SetTimeScale(0.001f); }

void GameController::SetGoodP() { goodPShown = true; }

void GameController::TakeBackTutorialLoan() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    for (auto& t : d->towersB) t = false;
    for (auto& l : d->towerLevel) l = 0;
    // Starts at 1, so weapon 0 stays owned and keeps its level, while the towers above are cleared
    // entirely. Nothing is saved here; that is left to the caller.
    for (size_t w = 1; w < d->gunsB.size(); ++w) d->gunsB[w] = false;
    for (size_t w = 1; w < d->gunLevel.size(); ++w) d->gunLevel[w] = 0;
}

void GameController::TutoEnd() {
    gameOver = true;
    zoom = 3;
    Invoke("DoSlowMotion", 0.2f);
    Invoke("SetGoodP", 0.5f);
    Invoke("TimeOver", 1.2f);
    // Must come before the save below, or the borrowed towers and weapons would be written to the
    // player's record.
    TakeBackTutorialLoan();
    if (DataController* d = DataController::instance.get()) d->SaveData();
}

void GameController::AdvanceAbility() {}

}  // namespace grim
