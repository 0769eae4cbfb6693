// The battle screen's side of the director: texts and their languages, sounds, pause, the
// end-of-battle time, the first battle's tutorial and the cheat button.
#include "director/battle_texts.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/system/resources.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"

namespace grim {


// Chained behind the table in Invokables. As a static it is built on the first call and the
// returned reference stays valid.
const InvokeTable& GameController::ScreenInvokables() {
    static const InvokeTable t = InvokeTable::Of<GameController>({
        {"CheckAlert", &GameController::CheckAlert},
        {"ShowX3Coins", &GameController::ShowX3Coins},
        {"ReceivePoints", &GameController::ReceivePoints},
        {"Restart", &GameController::Restart},
        {"SetLevelUpOff", &GameController::SetLevelUpOff},
        {"DoSlowMotion", &GameController::DoSlowMotion},
        {"TimeOver", &GameController::TimeOver},
        {"SetGoodP", &GameController::SetGoodP},
    });
    return t;
}

// Last step of Start. It needs the shop list, life and defendStartLife already set, and the
// tutorial replaces values that Start has filled in.
void GameController::StartScreen() {
    DataController* d = DataController::instance.get();
    soundIcon = soundSprite[d && d->sound ? 1 : 0];
    ShowHearts();
    // The life bar shrinks by one share of its full width per hit.
    if (GameObject* bar = defendLifeObj.get()) {
        bar->transform.localScale.x = defendBarScale;
        // With a full scale of 1 and 20 lives a hit takes 0.05 off the bar. The test avoids
        // dividing by zero.
        defendScaleOff = defendStartLife > 0 ? defendBarScale / static_cast<float>(defendStartLife) : 0;
    }
    Show(defendTextFirst, defendTextFirstShown);
    if (d && d->codes[11]) MegaHack();
    if (d && d->level == 0) SetTuto();
    // Comes after SetTuto, because the tutorial texts are filled in when tuto is set.
    CheckIdiom();
}

void GameController::UpdateText() {
    ammoText = std::to_string(ammoClip) + "/" + std::to_string(ammoLeft);
    gunL1Text = std::to_string(gunlevel1);
    pointsText = std::to_string(points);
    // Without a second weapon its two texts keep what they held.
    if (secondWeapon) {
        gunL2Text = std::to_string(gunlevel2);
        ammoText2 = std::to_string(ammoClip2) + "/" + std::to_string(ammoLeft2);
    }
}

void GameController::CheckIdiom() {
    const int lang = BattleTexts::Language();
    restart = BattleTexts::Restart(lang);
    resume = BattleTexts::Resume(lang);
    goodJob = BattleTexts::GoodJob(lang);
    continueT = BattleTexts::ContinueQ(lang);
    newBestT = BattleTexts::NewBest(lang);
    // The scene's own English labels stay; Spanish writes the names over them.
    for (int i = 0; i < static_cast<int>(towerT.size()); ++i)
        towerT[i] = lang == 1 ? GetTowerName(i) : BattleTexts::TowerName(0, i);
    if (tuto)
        for (int i = 0; i < 7; ++i) tutoText[i] = BattleTexts::Tutorial(lang, i);
}

std::string GameController::GetTowerName(int x) const {
    return BattleTexts::TowerName(BattleTexts::Language(), x);
}

void GameController::PlayClip(const char* clip, int source, float pitch) {
    const DataController* d = DataController::instance.get();
    // Without a record there is no sound setting to ask, and the clip is not played.
    if (!d || !d->sound) return;
    AudioSource* a = (source == 1 ? aud2 : aud).get();
    if (!a) return;
    // The pitch belongs to the source, not to the clip. Setting it on the zombie source alone
    // leaves the sounds on `aud` unchanged.
    if (source == 1) a->pitch = pitch;
    a->PlayOneShot(Resources::LoadClip(std::string("Sounds/") + clip));
}

void GameController::PlaySound(int x) {
    switch (x) {
        case 0: PlayClip("chaChing"); break;
        case 1: PlayClip("error"); break;
        case 2: PlayClip("overaud"); break;
        case 3: PlayClip("foom"); break;
        case kCoinSound: PlayClip("coinClip"); break;
        case kWaveStartSound: PlayClip("end"); break;
        case kClickSound: PlayClip("click"); break;
        case kZombieDeathSound: PlayClip("zombieDeath", 1, zombieClipPitch); break;
        case kSuccessSound:
            // The wave-cleared sound cuts whatever the zombie source plays.
            if (DataController* d = DataController::instance.get(); d && d->sound)
                if (AudioSource* a = aud2.get()) a->Stop();
            PlayClip("success");
            break;
        default: break;
    }
}

void GameController::ZombieClip(float p) {
    if (nreceivePoints) return;
    // Kept so that PlaySound(kZombieDeathSound) repeats the death sound at the last pitch used.
    zombieClipPitch = p;
    PlayClip("zombieDeath", 1, p);
}

void GameController::Click() { PlayClip("click"); }

void GameController::SetSound() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    d->sound = !d->sound;
    soundIcon = soundSprite[d->sound ? 1 : 0];
    d->SaveData();
}

void GameController::ShowHearts() {
    for (int i = 0; i < static_cast<int>(hearts.size()); ++i) Show(hearts[i], i < life);
}

void GameController::FlashScreen(const char* trigger) {
    lastFlash = trigger;
    // Two flashes with the same trigger leave lastFlash unchanged; the rising count is what tells
    // them apart.
    flashCount += 1;
}

void GameController::Pause() {
    pause = true;
    Show(pauseMenu, true);
    Time::SetTimeScale(0);
}

void GameController::Resume() {
    pause = false;
    Show(pauseMenu, false);
    // Goes back to full speed, not to the speed before the pause. A pause during the slow motion
    // of a loss would therefore end it on resuming.
    Time::SetTimeScale(1);
}

void GameController::OnApplicationFocus(bool hasFocus) {
    // A lost battle keeps its own slow time; the tutorial's end likewise.
    if (!hasFocus && !pause && !gameOver && GameSettings::current().pauseOnFocusLoss) Pause();
}

// The physics step shrinks along with the time scale, so 0.1 / 0.002 still makes 50 steps per real
// second and the motion stays smooth.
void GameController::DoSlowMotion() {
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.02f * 0.1f);
}

// Brings the battle almost to a halt. SetContinue, GoRestart and GoMenu set the scale back to 1.
void GameController::TimeOver() { Time::SetTimeScale(0.001f); }

void GameController::SetTuto() {
    DataController* d = DataController::instance.get();
    Show(tutoP, true);
    // Holds the first countdown in FixedUpdate until FinishTuto, so no zombie comes while the
    // opening panel is up.
    waveOver = false;
    tuto = true;
    points = 4100;
    UpdateText();
    enemiesCount = 9;
    if (d) {
        // Lends all weapons and defences for the tutorial. TakeBackTutorialLoan has to clear what
        // is added to this loan.
        d->gunsB.fill(true);
        d->towersB.fill(true);
        d->gunLevel[0] = 2;
        d->gunLevel[2] = 1;
        d->towerLevel[1] = 1;
        d->towerLevel[3] = 1;
        d->towerLevel[4] = 2;
        // Saved like every change: the totem and the others re-read the file before their
        // first frame, and the loan must survive that.
        d->SaveData();
    }
    // Leaves spot 0 as the one place to shop until FinishTuto shows the others.
    for (size_t i = 1; i < shop.size(); ++i) Show(shop[i], false);
}

void GameController::FinishTuto() {
    // Starts the countdown that SetTuto held. tuto stays set, since the loan is still out and
    // EnemyDead needs it to end the battle after wave 3.
    waveOver = true;
    Show(tutoP, false);
    for (auto& s : shop) Show(s, true);
}

// Clears the entries instead of restoring earlier ones, so it may run for a tutorial battle alone;
// its callers see to that. Weapon 0 and its level are left as they are. Running it twice changes
// nothing more, but it does not save: the caller has to do so afterwards.
void GameController::TakeBackTutorialLoan() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    d->towersB.fill(false);
    d->towerLevel.fill(0);
    for (size_t w = 1; w < d->gunsB.size(); ++w) d->gunsB[w] = false;
    for (size_t w = 1; w < d->gunLevel.size(); ++w) d->gunLevel[w] = 0;
}

void GameController::TutoEnd() {
    // Uses the game-over flag without calling GameOver: spawning and damage stop, but no loss
    // panel or offer appears.
    gameOver = true;
    if (CMCamera* cam = CMCamera::instance.get()) cam->Zoom(3);
    Invoke("DoSlowMotion", 0.2f);
    Invoke("SetGoodP", 0.5f);
    Invoke("TimeOver", 1.2f);
    TakeBackTutorialLoan();
    if (DataController* d = DataController::instance.get()) d->SaveData();
}

void GameController::SetGoodP() { Show(goodP, true); }

void GameController::MegaHack() { Show(hackBtn, true); }

// The window closed (or the scene went away) during the tutorial: what it lent must not
// stay in the save file.
void GameController::OnDestroy() {
    // A director that did not claim the instance must not touch the record. After GoMenu or a
    // restart the loan is already back, and a second pass does no harm.
    if (!tuto || instance.get() != this) return;
    TakeBackTutorialLoan();
    tuto = false;
    if (DataController* d = DataController::instance.get()) d->SaveData();
}


}  // namespace grim
