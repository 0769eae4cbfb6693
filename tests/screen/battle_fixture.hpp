#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_scene.hpp"
#include "battle/battle_screen.hpp"
#include "battle/continue_killer.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_recorder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "player/player.hpp"
#include "progress/data_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/failing_video_provider.hpp"
#include "services/house_ad_provider.hpp"
#include "services/rewarded_video_service.hpp"
#include "support/battle_fixture.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {

// Kills a zombie or boss the way a weapon would.
inline void Kill(GameObject* o) {
    if (auto* z = o->GetComponent<ZombieBase>()) z->Damage(1000000, 0);
}

class Battle : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        UseVideos(std::make_unique<FailingVideoProvider>());
        ClearClips();
    }
    void TearDown() override {
        Headless::TearDown();
        RewardedVideoService::SetShared(nullptr);
        Time::SetTimeScale(1);
        Time::SetFixedDeltaTime(0.02f);
    }
    template <class P>
    P* UseVideos(std::unique_ptr<P> p) {
        P* raw = p.get();
        RewardedVideoService::SetShared(std::move(p));
        return raw;
    }

    struct Setup {
        int map = 1;
        int level = 1;
        bool sound = true;
        int idiom = 0;
        int restartTimes = 0;
        bool hard = false;
        int ability = 10;  // the chosen special ability (above 9: none)
    };
    // Starts a battle from the setup's record, the avatar at (3, 1) before the first frame.
    GameController& Start(Setup s) {
        LoadBattle(s.map, s.hard, [&](DataController& d) {
            // The record as saved, with the setup's values on top.
            d.LoadData();
            d.level = s.level;
            d.cMap = s.map;
            d.sound = s.sound;
            d.idiom = s.idiom;
            d.restartTimes = s.restartTimes;
            d.cAbility = s.ability;
        });
        hero = Player::instance.get();
        hero->transform->SetPosition(Vec2{3, 1});
        Frames(1);
        return gc();
    }
    static float CameraSize() { return CMCamera::instance->vc->orthographicSize; }
    DataController& data() { return *DataController::instance; }
    BattleScreen& screen() { return *scene().FindObjectOfType<BattleScreen>(); }
    // The clips played since the last ClearClips, without their "Sounds/" folder.
    std::vector<std::string> Clips(const GameController&) const {
        std::vector<std::string> out;
        for (const auto& e : Audio::recorder()->Plays()) out.push_back(e.clip.substr(e.clip.find('/') + 1));
        return out;
    }
    static void ClearClips() { Audio::recorder()->Clear(); }
    int HeartsShown(const GameController& gc) const {
        int n = 0;
        for (const auto& h : gc.hearts) n += h && h->activeSelf();
        return n;
    }
    static bool Shown(const Weak<GameObject>& o) { return o && o->activeSelf(); }
    // Loses the battle through its hearts.
    void LoseByHearts(GameController& gc) {
        while (!gc.gameOver) gc.PlayerDamage();
    }
    // Runs real frames (the video panel counts real time whatever the game speed).
    void RealSeconds(double s) { Frames(static_cast<int>(s * 50 + 0.5)); }

    Player* hero = nullptr;  // the battle's avatar
};

}  // namespace grim::test
