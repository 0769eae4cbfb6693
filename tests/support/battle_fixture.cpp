/*
 * Brings up a headless battle and gives tests handles on it. LoadBattle writes the record and
 * loads the scene, and StartBattle also runs the first frame and holds back the wave. The other
 * helpers then move the avatar, add a zombie or read state, running frames or physics steps where
 * the game has to react. gc() and record() dereference their singletons unchecked, so they need a
 * battle already loaded.
 */
#include "support/battle_fixture.hpp"

#include <gtest/gtest.h>

#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "game_modules.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_recorder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "progress/data_controller.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {

void BattleFixture::SetUp() {
    Headless::SetUp();
    RegisterGameModules();
}

void BattleFixture::LoadBattle(int map, bool hard,
                               const std::function<void(DataController&)>& prepare) {
    DataController::AddToScene(scene());
    Frames(1);
    DataController& d = *DataController::instance;
    d.level = 1;
    d.cMap = map;
    // Runs after the defaults, so it may override level and map, and before the save, so its edits
    // are in what gets written.
    if (prepare) prepare(d);
    d.SaveData();
    engine().LoadSceneNow(hard ? "Hard" : "Prueba");
}

GameController& BattleFixture::StartBattle(int map,
                                           const std::function<void(DataController&)>& prepare) {
    LoadBattle(map, false, [&](DataController& d) {
        // Set ahead of the caller's edits, which can still turn sound off.
        d.sound = true;
        if (prepare) prepare(d);
    });
    Frames(1);
    // The first wave waits while the test shops.
    gc().timeBtwWaves = 1000;
    // Drops what the opening frame played, so a test's first call reports only its own sounds.
    TakeSounds();
    return gc();
}

GameController& BattleFixture::gc() {
    return *GameController::instance;
}
DataController& BattleFixture::record() {
    return *DataController::instance;
}
GameObject* BattleFixture::avatar() {
    return scene().FindWithTag("Player");
}

Shopping* BattleFixture::spot(int n) {
    return gc().ShopSpot(n);
}

int BattleFixture::PlaceOnSide(float sign) {
    for (int i = 0; i < static_cast<int>(gc().shop.size()); ++i) {
        Shopping* s = spot(i);
        // The product is positive only when the signs agree: x = -2 with sign -1 gives 2. A place
        // at x = 0 matches neither side.
        if (s && s->type == 1 && s->transform->position().x * sign > 0) return i;
    }
    return -1;
}

void BattleFixture::StandAt(int n) {
    GameObject* a = avatar();
    Shopping* s = spot(n);
    if (!a || !s) return;
    const Vec3 p = a->transform.position();
    a->transform.SetPosition(Vec3{s->transform->position().x, p.y, p.z});
    // Left-over speed could carry the avatar off the spot during the steps below.
    if (auto* rb = a->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
    Steps(2);
}

void BattleFixture::StandAway() {
    GameObject* a = avatar();
    if (!a) return;
    const Vec3 p = a->transform.position();
    // Between the totem and the first spots: no shop spot, no ammunition box there.
    a->transform.SetPosition(Vec3{0.6f, p.y, p.z});
    Steps(2);
}

std::vector<int> BattleFixture::TakeSounds() {
    // The director's sounds 0 to 3, by the clip its sound player played.
    static const char* kClips[4] = {"Sounds/chaChing", "Sounds/error", "Sounds/overaud",
                                    "Sounds/foom"};
    std::vector<int> out;
    AudioRecorder* rec = Audio::recorder();
    if (!rec) return out;
    for (const AudioRecorder::Event& e : rec->Plays())
        for (int i = 0; i < 4; ++i)
            if (e.clip == kClips[i]) out.push_back(i);
    // Also discards plays of clips outside the table, which were never returned.
    rec->Clear();
    return out;
}

int BattleFixture::PlayerXp() {
    return record().xp;
}
int BattleFixture::TowerXp(int k) {
    return record().towerxp[static_cast<size_t>(k)];
}

GameObject* BattleFixture::StandingZombie(float x, const char* templ) {
    GameObject* z = scene().Instantiate(Templates::Get(templ), Vec2{x, 0.05f}, 0);
    Frames(1);
    // Set after the first frame, so these values replace whatever that frame left.
    if (auto* zb = z->GetComponent<ZombieBase>()) {
        zb->isGoing = false;
        zb->life = 1000000;
    }
    return z;
}

}  // namespace grim::test
