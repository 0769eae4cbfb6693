#pragma once

#include <string>
#include <vector>

#include "director/battle_layers.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "progress/data_controller.hpp"
#include "support/battle_fixture.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {

// A zombie that records every hit it takes (with its walking speed at that moment) and
// otherwise behaves as the zombies' common part does: status effects included. It stands
// still unless told to walk.
class SpyZombie : public ZombieBase {
public:
    struct HitRecord {
        int damage, force;
        float speed;
        double at;
    };
    std::vector<HitRecord> hits;

    void Awake() override {
        initialSpeed = speed = 2;
        isGoing = false;
        fire = Templates::Get("ZombieFire");
    }
    void Damage(int dg, int force) override { hits.push_back({dg, force, speed, Time::time()}); }
    void Explote() override {}
    void SpeedPlus(float) override {}
    const InvokeTable& Invokables() const override {
        static const InvokeTable t = InvokeTable::Of<SpyZombie>({
            {"RemoveColor", &SpyZombie::RemoveColor},
            {"RemoveSlow", &SpyZombie::RemoveSlow},
            {"Poison", &SpyZombie::Poison},
            {"StopPoison", &SpyZombie::StopPoison},
            {"GoAgain", &SpyZombie::GoAgain},
        });
        return t;
    }
    int TotalDamage() const {
        int t = 0;
        for (const auto& h : hits) t += h.damage;
        return t;
    }

protected:
    float SpeedAfterSlow() const override { return 0; }
    float TowerExitBonus() const override { return 0; }
};

class DefenceTest : public BattleFixture {
protected:
    // A battle on `map` with every defence kind unlocked at record level 4 (so that every
    // upgrade is offered and experience is still credited).
    void Start(int map = 1, const std::function<void(DataController&)>& more = nullptr) {
        StartBattle(map, [&](DataController& d) {
            d.towersB.fill(true);
            for (int k = 0; k < 10; ++k) d.towerLevel[static_cast<size_t>(k)] = 4;
            if (more) more(d);
        });
    }
    // Buys defence kind `kind` on the first place on the given side and returns it; the
    // avatar is sent away again so that it stands at nothing.
    GameObject* Buy(int kind, float side = -1) {
        place = PlaceOnSide(side);
        StandAt(place);
        gc().points += gc().towerCost[static_cast<size_t>(kind)];
        gc().BuyGame(kind);
        StandAway();
        return gc().towers[static_cast<size_t>(place)].get();
    }
    // Starts the battle on `map` and buys defence kind `kind` on the given side: its T.
    template <class T>
    T& StartAndBuy(int kind, float side, int map,
                   const std::function<void(DataController&)>& more) {
        Start(map, more);
        GameObject* o = Buy(kind, side);
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<T>();
    }
    // Upgrades the defence on `place` n times, paying for it.
    void UpgradeTimes(int n) {
        gc().shopNumber = place;
        gc().currentTower = spot(place)->towerType;
        for (int i = 0; i < n; ++i) {
            gc().points += 100000;
            gc().Upgrade();
        }
        gc().points = 0;
    }
    float PlaceX() { return spot(place)->transform->position().x; }
    // The components of type T on objects still in the scene.
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        for (const auto& o : scene().objects())
            if (auto* c = o->GetComponent<T>(); c && !o->destroyed()) out.push_back(c);
        return out;
    }
    // A recording zombie (or boss) standing on the ground at x.
    SpyZombie* Spy(float x, const char* tag = "Enemy") {
        GameObject* o = scene().CreateObject("Spy");
        o->tag = tag;
        o->layer = layers::kEnemy;
        o->transform.localPosition = {x, 0.02f, 0};
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        auto* c = o->AddComponent<CapsuleCollider2D>();
        c->size = {0.6f, 1.7f};
        c->offset = {0, 0.85f};
        auto* z = o->AddComponent<SpyZombie>();
        z->rig = rb;
        Steps(1);
        return z;
    }
    // A zombie's hand: a weightless trigger tagged "EnemyAttack".
    GameObject* Hand(Vec2 at, const char* tag = "EnemyAttack") {
        GameObject* h = scene().CreateObject("Hand");
        h->tag = tag;
        h->layer = layers::kEnemyReach;
        h->transform.localPosition = {at.x, at.y, 0};
        auto* rb = h->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        auto* c = h->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {0.3f, 0.3f};
        return h;
    }
    // Swings a hand into the defence's trigger and back out: one blow.
    void Blow(GameObject* hand, Vec2 in, Vec2 out) {
        hand->transform.SetPosition(in);
        Steps(1);
        hand->transform.SetPosition(out);
        Steps(1);
    }
    void MoveAvatarTo(float x) {
        GameObject* a = avatar();
        const Vec3 p = a->transform.position();
        a->transform.SetPosition(Vec3{x, p.y, p.z});
        Steps(2);
    }
    int place = -1;
};

}  // namespace grim::test
