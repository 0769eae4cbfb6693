// The zombie and boss templates: bodies, colliders, sensing boxes and attack hands, with
// the values the behaviour expects from its templates (speeds, masses, kinds).
#include "zombies/zombie_templates.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "battle/battle_layers.hpp"
#include "battle/battle_scene.hpp"
#include "battle/coin.hpp"
#include "battle/damage_text.hpp"
#include "battle/game_chest.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_layout.hpp"
#include "platform/collider2d.hpp"
#include "platform/game_object.hpp"
#include "platform/rigidbody2d.hpp"
#include "platform/templates.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/fire.hpp"
#include "zombies/jump_area.hpp"
#include "zombies/shield.hpp"
#include "zombies/speed_enemy_area.hpp"

namespace grim {

namespace {

// The figure of a zombie kind, in its own units (before the facing scale). Positive scale
// faces left, so "forward" is -x. The root sits at the feet: a zombie put at height 0
// stands on the ground.
struct Figure {
    float facing;       // facing scale of the kind
    float speed;        // walking speed, units per second
    float mass;         // body mass: with the step length it sets how far hits lift it
    float gravity;      // gravity scale: snappy hops that land within about half a second
    Vec2 body;          // main capsule
    Vec2 sense;         // sensing box, centred on the zombie
    Vec2 handAt;        // the attack hand's pivot (shoulder)
    Vec2 handBox;       // its collider, reaching forward from the pivot
    float partScale;    // size of the loose parts relative to the ordinary figure
};

// Speeds: slow enough that a wave builds up in front of the totem, and a slow to 0.8 (ice)
// or a speed-up area (+1 .. +2) is clearly felt. Masses and gravity: a bullet (force 8)
// lifts an ordinary zombie about 0.45 units, a jump area (600 up) about 1 unit, a rocket
// (18) about 2.3 units; heavier kinds lift less.
constexpr Figure kOrdinary{0.8f, 1.3f, 2.0f, 1.8f, {0.9f, 2.2f}, {8, 3}, {-0.55f, 1.3f}, {0.9f, 0.45f}, 1};
constexpr Figure kSmall{0.75f, 1.8f, 2.0f, 1.8f, {0.9f, 2.1f}, {8, 3}, {-0.5f, 1.25f}, {0.85f, 0.45f}, 1};
constexpr Figure kBig{1.3f, 0.9f, 3.5f, 1.8f, {1.0f, 2.3f}, {7, 3}, {-0.55f, 1.35f}, {0.95f, 0.5f}, 1};
// Bosses: the heavy one bashes with its shield (reach 3.6) until it breaks; the jumping one
// is lighter and falls slower so its jumps carry; the spawning one is slow and stout.
constexpr Figure kHeavy{1.7f, 0.7f, 6.0f, 1.8f, {1.0f, 2.3f}, {7, 3}, {-0.8f, 1.25f}, {2.6f, 1.6f}, 1};
constexpr Figure kJumping{1.0f, 1.2f, 3.0f, 1.4f, {1.2f, 2.8f}, {8, 3.4f}, {-0.7f, 1.6f}, {0.9f, 0.55f}, 1.25f};
constexpr Figure kSpawning{1.7f, 0.6f, 5.0f, 1.8f, {1.1f, 2.3f}, {6, 3}, {-0.6f, 1.3f}, {0.9f, 0.5f}, 1};

GameObject* Child(Scene& s, GameObject* parent, const char* name, int layer, Vec2 at) {
    GameObject* o = s.CreateObject(name, parent);
    o->layer = layer;
    o->transform.localPosition = {at.x, at.y, 0};
    return o;
}

// A loose body part: a capsule that stays off until the zombie falls apart.
void Part(Scene& s, ZombieBase& z, GameObject* root, const char* name, int layer, Vec2 at,
          Vec2 size) {
    GameObject* o = Child(s, root, name, layer, at);
    auto* c = o->AddComponent<CapsuleCollider2D>();
    c->size = size;
    c->enabled = false;
    z.colliders.emplace_back(c);
    if (std::string(name) == "Head") z.head = o;
}

// The body every kind shares: the physics root, its capsule, the sensing box, the attack
// hand and the loose parts; `z` is the kind's component, already on `root`.
void BuildBody(Scene& s, GameObject* root, ZombieBase& z, const Figure& f) {
    root->layer = layers::kEnemy;
    root->transform.localScale = {f.facing, f.facing, 1};
    auto* rb = root->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    rb->SetMass(f.mass);
    rb->SetGravityScale(f.gravity);
    rb->SetFreezeRotation(true);
    auto* col = root->AddComponent<CapsuleCollider2D>();
    col->size = f.body;
    col->offset = {0, f.body.y * 0.5f};
    col->friction = 0;  // pressed against a step it must not hang on it
    z.col = col;
    z.speed = f.speed;
    z.facingScale = f.facing;
    z.damageTextHeight = f.body.y * f.facing + 0.3f;

    GameObject* sense = Child(s, root, "Sense", layers::kEnemyReach, {0, 0});
    auto* bc = sense->AddComponent<BoxCollider2D>();
    bc->size = f.sense;
    bc->offset = {0, f.sense.y * 0.5f};
    bc->isTrigger = true;
    z.bc = bc;

    GameObject* hand = Child(s, root, "Hand", layers::kEnemyReach, f.handAt);
    hand->tag = "EnemyAttack";
    auto* hc = hand->AddComponent<BoxCollider2D>();
    hc->size = f.handBox;
    hc->offset = {-f.handBox.x * 0.5f, 0};
    hc->isTrigger = true;
    hc->enabled = false;  // only during the swing
    z.handAtt = hand;
    z.white.emplace_back(hand);

    const float k = f.partScale;
    Part(s, z, root, "Head", layers::kEnemy, Vec2{0, 1.85f} * k, Vec2{0.75f, 0.75f} * k);
    Part(s, z, root, "Torso", layers::kParts, Vec2{0, 1.15f} * k, Vec2{0.7f, 0.9f} * k);
    Part(s, z, root, "ArmFront", layers::kParts, Vec2{-0.2f, 1.2f} * k, Vec2{0.25f, 0.7f} * k);
    Part(s, z, root, "ArmBack", layers::kParts, Vec2{0.2f, 1.2f} * k, Vec2{0.25f, 0.7f} * k);
    Part(s, z, root, "LegFront", layers::kParts, Vec2{-0.13f, 0.4f} * k, Vec2{0.28f, 0.75f} * k);
    Part(s, z, root, "LegBack", layers::kParts, Vec2{0.13f, 0.4f} * k, Vec2{0.28f, 0.75f} * k);
}

void TakeDrops(ZombieBase& z) {
    z.part = Templates::Get("ZombieBurst");
    z.damageText = Templates::Get("DamageText");
    z.fire = Templates::Get("ZombieFire");
    z.coin = Templates::Get("Coin");
    z.chests = {Templates::Get("ChestNormal"), Templates::Get("ChestRare"),
                Templates::Get("ChestEpic")};
}

Template ZombieTemplate(const char* name, int ztype, const Figure& f) {
    return Template{name, [ztype, f](Scene& s) {
                        GameObject* o = s.CreateObject("Zombie");
                        o->tag = "Enemy";
                        auto* e = o->AddComponent<Enemy>();
                        e->Ztype = ztype;
                        TakeDrops(*e);
                        BuildBody(s, o, *e, f);
                        return o;
                    }};
}

Template BossTemplate(const char* name, int ztype, const Figure& f, bool shield) {
    return Template{name, [ztype, f, shield](Scene& s) {
                        GameObject* o = s.CreateObject("Boss");
                        o->tag = "Boss";
                        auto* b = o->AddComponent<Boss>();
                        b->Ztype = ztype;
                        TakeDrops(*b);
                        BuildBody(s, o, *b, f);
                        b->attackBc = b->handAtt->GetComponent<BoxCollider2D>();
                        if (ztype == 2) b->enemyS = Templates::Get("ZombieSmall");
                        if (shield) {
                            GameObject* sh = Child(s, o, "Shield", layers::kEnemy, {-0.9f, 1.15f});
                            sh->tag = "Shield";
                            auto* c = sh->AddComponent<BoxCollider2D>();
                            c->size = {0.35f, 1.9f};
                            c->isTrigger = true;
                            auto* shc = sh->AddComponent<Shield>();
                            shc->damageText = b->damageText;
                            shc->damageTextHeight = 1.4f * f.facing;
                        }
                        return o;
                    }};
}

// Pick-ups: a small dynamic body on the pick-up layer (ground and avatar only); heavy
// enough that the launch (up to 649 up) throws it about half a unit to a unit high.
GameObject* Pickup(Scene& s, const char* name, bool round) {
    GameObject* o = s.CreateObject(name);
    o->layer = layers::kPickup;
    auto* rb = o->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    rb->SetMass(3);
    if (round) {
        o->AddComponent<CircleCollider2D>()->radius = 0.22f;
    } else {
        o->AddComponent<BoxCollider2D>()->size = {0.6f, 0.45f};
    }
    return o;
}

void RegisterLeftovers() {
    auto once = [](Template t) {
        if (!Templates::Has(t.name)) Templates::Register(std::move(t));
    };
    once(Template{"Coin", [](Scene& s) {
                      GameObject* o = Pickup(s, "Coin", true);
                      o->AddComponent<Coin>();
                      return o;
                  }});
    const char* chestNames[3] = {"ChestNormal", "ChestRare", "ChestEpic"};
    for (int k = 0; k < 3; ++k)
        once(Template{chestNames[k], [k](Scene& s) {
                          GameObject* o = Pickup(s, "Chest", false);
                          o->AddComponent<GameChest>()->type = k;
                          return o;
                      }});
    once(Template{"DamageText", [](Scene& s) {
                      GameObject* o = s.CreateObject("DamageText");
                      o->AddComponent<DamageText>();
                      return o;
                  }});
    once(Template{"ZombieFire", [](Scene& s) {
                      GameObject* o = s.CreateObject("Fire");
                      o->AddComponent<Fire>();
                      return o;
                  }});
    // What is left where a zombie fell: gone after a second.
    once(Template{"ZombieBurst", [](Scene& s) {
                      GameObject* o = s.CreateObject("ZombieBurst");
                      s.Destroy(o, 1.0f);
                      return o;
                  }});
}

}  // namespace

void RegisterZombies() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterLeftovers();
    Templates::Register(ZombieTemplate("Zombie", 1, kOrdinary));
    Templates::Register(ZombieTemplate("ZombieSmall", 2, kSmall));
    Templates::Register(ZombieTemplate("ZombieBig", 3, kBig));
    Templates::Register(BossTemplate("BossHeavy", 0, kHeavy, true));
    Templates::Register(BossTemplate("BossJumping", 1, kJumping, false));
    Templates::Register(BossTemplate("BossSpawning", 2, kSpawning, false));

    MapLayout::RegisterAttacher("JumpArea", [](GameObject* o, const nlohmann::json& e) {
        auto* a = o->AddComponent<JumpArea>();
        a->fx = e.value("fx", a->fx);
        a->fy = e.value("fy", a->fy);
        a->random = e.value("random", a->random);
    });
    MapLayout::RegisterAttacher("SpeedArea", [](GameObject* o, const nlohmann::json& e) {
        auto* a = o->AddComponent<SpeedEnemyArea>();
        a->speedPlus = e.value("plus", a->speedPlus);
    });
    // The director's clean-up after a wave makes every leftover zombie fall apart.
    AddBattleContribution([](Scene&, GameController& gc) {
        gc.explode = [](GameObject* o) {
            if (Enemy* e = o->GetComponent<Enemy>()) e->Explote();
        };
    });
}

}  // namespace grim
