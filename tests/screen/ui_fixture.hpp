#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu_controller.hpp"
#include "platform/render/front_end.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "race/race_controller.hpp"
#include "race/race_scene.hpp"
#include "screen/battle_fixture.hpp"
#include "services/online_services.hpp"

namespace grim::test {

// The menu and the battles driven the way a player does: the front end routes the input
// snapshot through the UI, taps land on the screen at a widget's centre and keys go through
// the keyboard's snapshot. The screens other parts of the game bring (the race and
// the online glue) are stood in for, so that their buttons exist.
class UiFixture : public Battle {
protected:
    void SetUp() override {
        Battle::SetUp();
        Scene::Register("Race0", [](Scene& s) { DataController::AddToScene(s); });
        OnlineServices::DetachAll();
        OnlineServices::AttachLeaderboards(services_, [](int) {}, [](int) {});
        OnlineServices::AttachSocial(services_, [] {});
        front_ = std::make_unique<FrontEnd>(engine());
    }
    void TearDown() override {
        front_.reset();
        OnlineServices::DetachAll();
        MenuController::ResetLinks();
        Battle::TearDown();
    }

    // The menu on a record of player level `level` (edited by `edit`), after `seconds`.
    MenuController& Menu(int level, const std::function<void(DataController&)>& edit = {},
                         double seconds = 0.1) {
        DataController::AddToScene(scene());
        Frames(1);
        DataController& d = *DataController::instance;
        d.LoadData();
        d.level = level;
        d.sound = true;
        if (edit) edit(d);
        d.SaveData();
        engine().LoadSceneNow("Menu");
        RealSeconds(seconds);
        return *MenuController::instance;
    }

    // The active object whose path ends in `path` ("Window/Close"), searched in creation
    // order; null when there is none.
    GameObject* Named(const std::string& path) {
        for (const auto& o : scene().objects()) {
            if (!o->activeInHierarchy() || o->destroyed()) continue;
            std::string full;
            for (const GameObject* p = o.get(); p; p = p->parent()) full = "/" + p->name + full;
            if (full.size() >= path.size() + 1 &&
                full.compare(full.size() - path.size() - 1, std::string::npos, "/" + path) == 0)
                return o.get();
        }
        return nullptr;
    }
    static std::string PathOf(const GameObject* o) {
        std::string full;
        for (; o; o = o->parent()) full = (full.empty() ? o->name : o->name + "/" + full);
        return full;
    }

    // A finger put down at the centre of `o` and lifted in the next frame.
    void TapOn(const GameObject* o, int id = 7) {
        ASSERT_NE(o, nullptr);
        Vec2 at;
        ASSERT_TRUE(UiEvents::CentreOf(o, at)) << PathOf(o);
        TapAt(at, id);
    }
    void TapOn(const std::string& path) {
        GameObject* o = Named(path);
        ASSERT_NE(o, nullptr) << path;
        TapOn(o);
    }
    void TapAt(Vec2 screen, int id = 7) {
        Input::touches.push_back({id, screen, Touch::Phase::Began});
        Frames(1);
        SetTouch(id, screen, Touch::Phase::Ended);
        Frames(1);
    }
    static void SetTouch(int id, Vec2 screen, Touch::Phase phase) {
        for (Touch& t : Input::touches)
            if (t.id == id) {
                t.screen = screen;
                t.phase = phase;
                return;
            }
        Input::touches.push_back({id, screen, phase});
    }
    // The race on map `map` for a player of level 2: the real race scene, not the menu
    // rows' stand-in.
    RaceController& Race(int map) {
        Scene::Register("Race0", BuildRaceScene);
        DataController::AddToScene(scene());
        Frames(1);
        DataController& d = *DataController::instance;
        d.LoadData();
        d.level = 2;
        d.cMap = map;
        d.SaveData();
        engine().LoadSceneNow("Race0");
        Frames(1);
        return *RaceController::instance;
    }
    // A key pressed in one frame and let go in the next.
    void PressKey(Key k) {
        Input::Press(k);
        Frames(1);
        Input::Release(k);
        Frames(1);
    }

private:
    std::unique_ptr<FrontEnd> front_;
    std::shared_ptr<int> services_ = std::make_shared<int>(0);
};

}  // namespace grim::test
