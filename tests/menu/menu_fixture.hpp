#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_modules.hpp"
#include "menu/menu_controller.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"
#include "services/online_services.hpp"
#include "support/headless.hpp"

namespace grim::test {

// The menu scene driven headless. The screens that other parts of the game bring (the race
// and the online glue) are stood in for, so that their buttons exist.
class MenuTest : public Headless {
  protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
        Scene::Register("Race0", [](Scene& s) { DataController::AddToScene(s); });
        OnlineServices::DetachAll();
        OnlineServices::AttachLeaderboards(
            services_, [this](int x) { uploads.push_back(x); }, [](int) {});
        OnlineServices::AttachVideos(services_, [this] { ++videos; });
        OnlineServices::AttachSocial(services_, [] {});
        if (AudioRecorder* r = Audio::recorder()) r->Clear();
    }
    void TearDown() override {
        OnlineServices::DetachAll();
        Headless::TearDown();
    }

    // Loads the menu; its start-up runs with the first frame (`Begin`).
    MenuController& Load(const std::function<void(DataController&)>& edit = {}) {
        Record(edit);
        engine().LoadSceneNow("Menu");
        // The menu brings the real video and leaderboard glue; these tests count the menu's
        // requests.
        OnlineServices::AttachVideos(services_, [this] { ++videos; });
        OnlineServices::AttachLeaderboards(
            services_, [this](int x) { uploads.push_back(x); }, [](int) {});
        return *MenuController::instance;
    }
    MenuController& Open(const std::function<void(DataController&)>& edit = {}) {
        MenuController& m = Load(edit);
        Frames(1);
        return m;
    }
    DataController& data() { return *DataController::instance; }
    // The record as saved.
    GameData Saved() {
        DataController& d = data();
        GameData live = d;
        d.LoadData();
        GameData saved = d;
        static_cast<GameData&>(d) = live;
        return saved;
    }

    size_t Played(const std::string& clip) {
        AudioRecorder* r = Audio::recorder();
        return r ? r->Plays(clip).size() : 0;
    }
    static bool Active(const Weak<GameObject>& o) { return o && o->activeSelf(); }
    size_t Loads(const std::string& name) {
        size_t n = 0;
        for (const auto& s : scene().loadHistory()) n += s == name ? 1 : 0;
        return n;
    }

    std::vector<int> uploads;
    int videos = 0;

  private:
    std::shared_ptr<int> services_ = std::make_shared<int>(0);
};

}  // namespace grim::test
