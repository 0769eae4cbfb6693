// The director's side of losing: hearts and the totem's life, the game over with its
// continue and triple-coins offers, leaving the battle, and the level-up banner.
#include <algorithm>

#include "director/battle_avatar.hpp"
#include "director/battle_texts.hpp"
#include "director/battle_video.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "progress/data_controller.hpp"

namespace grim {


void GameController::PlayerDamage() {
    if (gameOver || inmortal) return;
    PlayClip("playerHitClip");
    FlashScreen("Blood");
    // Lowered before the lookup, so going from 6 to 5 hides hearts[5], the last one shown. The
    // bounds test covers more lives than there are heart objects.
    life -= 1;
    if (life >= 0 && life < static_cast<int>(hearts.size())) Show(hearts[life], false);
    if (life <= 0) GameOver();
}

void GameController::DefendDamage() {
    if (gameOver) return;
    if (GameObject* p = player.get()) {
        const float x = p->transform.position().x;
        GameObject* a = alert.get();
        // The warning appears when the totem is hit while the player is more than 12 units to
        // either side. The sign of the scale also records which side it was, and CheckAlert reads
        // it back.
        if (a && (x > 12 || x < -12)) {
            a->transform.localScale.x = x > 12 ? -1.0f : 1.0f;
            a->SetActive(true);
            // One running check at a time, whatever the number of hits.
            CancelInvoke("CheckAlert");
            InvokeRepeating("CheckAlert", 1, 0.5f);
        }
    }
    // Takes off one life's share of the bar, as worked out in StartScreen. The inmortal effect
    // guards the player's hearts but not the totem.
    if (GameObject* bar = defendLifeObj.get()) bar->transform.localScale.x -= defendScaleOff;
    defendLife -= 1;
    PlayClip("defendHitClip");
    defendLifeTrigger = "Hit";
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.2f, 3, 1.4f);
    if (defendLife <= 0) GameOver();
}

void GameController::CheckAlert() {
    GameObject* a = alert.get();
    GameObject* p = player.get();
    if (!a || !p) {
        CancelInvoke("CheckAlert");
        return;
    }
    const float x = p->transform.position().x;
    const bool mirrored = a->transform.localScale.x < 0;
    // Hides the warning once the player is back inside the limit on the side it was shown for. At
    // x = 5 either form goes away; at x = 13 the mirrored one stays.
    if ((mirrored && x < 12) || (!mirrored && x > -12)) {
        a->SetActive(false);
        CancelInvoke("CheckAlert");
    }
}

void GameController::GameOver() {
    // Hearts and totem can both run out, but the loss is handled once until SetContinue clears the
    // flag.
    if (gameOver) return;
    DataController* d = DataController::instance.get();
    gameOver = true;
    if (CMCamera* cam = CMCamera::instance.get()) cam->Zoom(3);
    Show(gameOverPanel, true);
    gameOverTrigger.clear();  // the panel starts from its first pose each time it shows
    const int lang = BattleTexts::Language();
    // The continue is offered from wave 5 on, once per battle and while the counter in the record
    // is at most 4. Without a record there is no offer.
    const bool offer =
        d && d->level >= 1 && wave >= 5 && d->restartTimes <= 4 && !continued;
    if (offer) {
        gameOverTrigger = "Continue";
        continueTimes = BattleTexts::Today(lang) + std::to_string(d->restartTimes) + "/" + "5";
    } else {
        // Without a continue offer the triple-coins button comes by itself; otherwise
        // CancelContinue brings it once the offer is turned down.
        Invoke("ShowX3Coins", 0.4f);
    }
    waveScoreT = BattleTexts::WaveScore(lang) + std::to_string(wave);
    UpdateBest();
    if (d) d->SaveData();
    PlayClip("gameOverClip");
    Invoke("DoSlowMotion", 0.2f);
    Invoke("TimeOver", 1.2f);
    if (BattleAvatar* p = BattleAvatar::current.get()) p->Dead();
}

int GameController::BestWave() const {
    const DataController* d = DataController::instance.get();
    if (!d || currentMap < 1 || currentMap > 8) return 0;
    return hardMode ? d->hardBest[currentMap - 1] : d->waveBest[currentMap - 1];
}

void GameController::UpdateBest() {
    DataController* d = DataController::instance.get();
    if (!d || currentMap < 1 || currentMap > 8) return;
    // WaveEnd stores the best wave as waves are cleared. This also covers a battle that ends in
    // its first wave, and the larger value stays.
    int& best = hardMode ? d->hardBest[currentMap - 1] : d->waveBest[currentMap - 1];
    best = std::max(best, wave);
}

void GameController::ShowX3Coins() {
    if (ccoins > 2) Show(x3coinsB, true);
}

void GameController::Continue() {
    DataController* d = DataController::instance.get();
    // Written and saved before the video shows. The value tells the two rewards apart: 3 for the
    // continue, 4 for the triple coins in X3Coins.
    if (d) d->rewardType = 3;
    Time::SetTimeScale(1);
    CancelInvoke("TimeOver");
    if (d) d->SaveData();
    // continued is tested after this call, not before: if SetContinue has run by then, a new
    // TimeOver would freeze the battle that was just resumed.
    BattleVideo::Show();
    // No reward yet: the battle runs on behind the panel, without spawning, until then.
    if (!continued) Invoke("TimeOver", 55);
}

void GameController::CancelContinue() {
    gameOverTrigger = "Cancel";
    // A TimeOver that is still pending keeps its own time; a second one is not added.
    if (!IsInvoking("TimeOver")) Invoke("TimeOver", 0.35f);
    ShowX3Coins();
}

void GameController::SetContinue() {
    DataController* d = DataController::instance.get();
    continued = true;
    CancelInvoke("TimeOver");
    // A continue right after the loss must not be caught by the slow motion still to come.
    CancelInvoke("DoSlowMotion");
    Time::SetTimeScale(1);
    if (d) {
        SatAddTo(d->restartTimes, 1);
        d->SaveData();
    }
    // Has to follow the time scale reset, as it multiplies by the current scale. It undoes the
    // short step of DoSlowMotion and gives 0.02 again.
    Time::SetFixedDeltaTime(0.02f * Time::timeScale());
    gameOver = false;
    if (CMCamera* cam = CMCamera::instance.get()) cam->Zoom(6);
    Show(gameOverPanel, false);
    Show(x3coinsB, false);
    if (BattleAvatar* p = BattleAvatar::current.get()) p->Again();
    // For 0.8 s PlusPoints and ZombieClip do nothing, so deaths right after the continue bring
    // neither points nor noise.
    nreceivePoints = true;
    Invoke("ReceivePoints", 0.8f);
    // One copy goes to the avatar, or to the director's own place if there is none, and a second
    // to the director's place.
    if (continueKiller) {
        BattleAvatar* p = BattleAvatar::current.get();
        const Vec3 at = p ? p->GetPos() : transform->position();
        scene().Instantiate(continueKiller, at, 0);
        scene().Instantiate(continueKiller, transform->position(), 0);
    }
    // Gives back at least half: with 6 lives at the start, 0 becomes 3. If the totem was what
    // fell, a player with 5 lives keeps 5, and the totem below is treated the same way.
    life = std::max(life, startLife / 2);
    ShowHearts();
    defendLife = std::max(defendLife, defendStartLife / 2);
    if (GameObject* bar = defendLifeObj.get())
        bar->transform.localScale.x = defendScaleOff * static_cast<float>(defendLife);
    if (CMCamera* cam = CMCamera::instance.get()) cam->ReFollow();
}

void GameController::ReceivePoints() { nreceivePoints = false; }

void GameController::X3Coins() {
    DataController* d = DataController::instance.get();
    if (d) {
        d->rewardType = 4;
        d->SaveData();
    }
    BattleVideo::Show();
}

void GameController::X3CoinsComplete() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    // PlusCoins has already put ccoins into the total, so adding them twice more makes three
    // times: 10 collected coins add another 20. The 64-bit product keeps the doubling from
    // overflowing.
    SatAddTo(d->coins, 2 * int64_t{ccoins});
    UpdateText();
    PlaySound(0);
    coinsText = std::to_string(d->coins);
    Show(x3coinsB, false);
}

void GameController::GoRestart() {
    // The loss may have left the time scale at 0.001 and the physics step at 0.002. Both go back
    // to normal before the delayed Restart is set up.
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    if (tuto) TakeBackTutorialLoan();
    if (DataController* d = DataController::instance.get()) d->SaveData();
    Invoke("Restart", 0.35f);
}

void GameController::Restart() {
    if (DataController* d = DataController::instance.get()) d->SaveData();
    scene().LoadScene(scene().name());
}

void GameController::GoMenu() {
    // Leaving from the pause menu does not pass through GameOver, so the best wave is stored here
    // as well.
    UpdateBest();
    if (tuto) TakeBackTutorialLoan();
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    if (DataController* d = DataController::instance.get()) d->SaveData();
    scene().LoadScene("Menu");
}

void GameController::SetLevelUp(int type, int type2) {
    GameObject* banner = levelUpP.get();
    // One banner at a time: a level-up that comes during the 2 s of another is dropped, not
    // queued.
    if (levelUpShowing) return;
    DataController* d = DataController::instance.get();
    const int lang = BattleTexts::Language();
    PlayClip("success");
    levelUpShowing = true;
    if (banner) banner->SetActive(true);
    Show(playerI, false);
    levelUpImage = Picture{};
    // Starts out hidden and is switched on below once an icon has been found. A player level-up or
    // a type2 out of range thus does not show the picture of the banner before.
    levelUpImage.enabled = false;
    if (GameObject* icon = levelUpI.get()) {
        icon->transform.localPosition = {0, -2.2f, 0};
        icon->transform.localScale = {1, 1, 1};
    }
    Invoke("SetLevelUpOff", 2);
    const BattleTexts::IconPlace* place = nullptr;
    if (type == 0) {
        Show(playerI, true);
        levelUpTitle = "Level Up!";
    } else if (type == 1) {
        levelUpTitle = BattleTexts::GunLevelUp(lang);
        if (type2 >= 0 && type2 < 10) {
            const int cammo = d ? d->gunCammo[type2] : 0;
            levelUpImage.sprite = BattleTexts::WeaponSprite(type2, cammo);
            place = &BattleTexts::kWeaponIcons[type2];
        }
    } else if (type == 2) {
        levelUpTitle = BattleTexts::TowerLevelUp(lang);
        if (type2 >= 0 && type2 <= 7) {
            levelUpImage.sprite = towersS[type2];
            place = &BattleTexts::kTowerIcons[type2];
        }
    }
    if (place) {
        levelUpImage.enabled = true;
        levelUpImage.size = place->size;
        levelUpImage.color = place->color;
        if (GameObject* icon = levelUpI.get()) {
            icon->transform.localPosition = {place->position.x, place->position.y, 0};
            icon->transform.localScale = {place->mirrored ? -1.0f : 1.0f, 1, 1};
        }
    }
}

void GameController::SetLevelUpOff() {
    levelUpShowing = false;
    Show(levelUpP, false);
}

}  // namespace grim
