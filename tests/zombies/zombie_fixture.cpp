/*
 * Sets up the battle that the zombie tests run in: it loads a map, stops waves from arriving on
 * their own and creates the bodies that a test places by hand. Start comes first, since the other
 * helpers work on the scene it loads.
 */
#include "zombie_fixture.hpp"

#include "director/battle_layers.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace grim::test {

GameController& ZombieBattle::Start(int map, bool hard) {
    LoadBattle(map, hard);
    Frames(1);
    GameController& g = gc();
    // A billion seconds outlasts any test.
    g.timeBtwWaves = 1e9f;
    // The battle's own avatar steps aside: each test brings the stand-in it needs.
    for (GameObject* p : scene().FindGameObjectsWithTag("Player")) p->SetActive(false);
    return g;
}

GameObject* ZombieBattle::Spawn(const std::string& name, Vec2 at) {
    GameObject* o = scene().Instantiate(Templates::Get(name), at);
    Frames(1);
    return o;
}

GameObject* ZombieBattle::Avatar(Vec2 at) {
    GameObject* o = scene().CreateObject("Avatar");
    o->tag = "Player";
    o->layer = layers::kPlayer;
    o->transform.SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {0.6f, 1.6f};
    // The box is centred half its height up, so it spans 0 to 1.6 above the object's position,
    // which marks the feet.
    c->offset = {0, 0.8f};
    return o;
}

void ZombieBattle::Settle(ZombieBase& z) {
    // The speed stays 0 afterwards; a test that needs walking sets it again.
    z.speed = 0;
    Seconds(1.5);
}

int ZombieBattle::Count(const char* objectName) const {
    int n = 0;
    for (const auto& o : const_cast<ZombieBattle*>(this)->scene().objects())
        if (o->name == objectName && !o->destroyed()) ++n;
    return n;
}

}  // namespace grim::test
