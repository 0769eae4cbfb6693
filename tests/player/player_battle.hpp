#pragma once

#include <functional>

#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/core/game_object.hpp"
#include "player/player.hpp"
#include "player/shooting.hpp"
#include "progress/data_controller.hpp"
#include "support/headless.hpp"

namespace grim::test {

// A real battle scene with the avatar, its weapon and the director, on map 1, with the
// first wave held back so that nothing but the test acts.
class PlayerBattle : public Headless {
  protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
    }
    // `record` edits the progress record before the battle reads it.
    void StartBattle(const std::function<void(DataController&)>& record = {}) {
        DataController::AddToScene(scene());
        Frames(1);
        DataController& d = *DataController::instance;
        d.level = 1;  // past the tutorial
        d.cMap = 1;
        if (record) record(d);
        d.SaveData();
        engine().LoadSceneNow("Prueba");
        Frames(1);
        gc = GameController::instance.get();
        player = Player::instance.get();
        ASSERT_NE(gc, nullptr);
        ASSERT_NE(player, nullptr);
        weapon = player->shooting->GetComponent<Shooting>();
        ASSERT_NE(weapon, nullptr);
        gc->timeBtwWaves = 1e6f;
    }
    // Puts weapon w at level lvl into slot 1 and equips it anew.
    void Equip(int w, int lvl) {
        gc->gunType = w;
        gc->gunlevel1 = lvl;
        gc->SetWeapon(0, 1);
    }
    int CountTagged(const char* tag) {
        int n = 0;
        for (GameObject* o : scene().FindGameObjectsWithTag(tag))
            if (!o->destroyed()) ++n;
        return n;
    }
    // Lets the avatar drop onto the ground and stand still.
    void Settle() {
        for (int i = 0; i < 200 && !player->isGrounded; ++i) Frames(1);
        Frames(10);
    }

    GameController* gc = nullptr;
    Player* player = nullptr;
    Shooting* weapon = nullptr;
};

}  // namespace grim::test
