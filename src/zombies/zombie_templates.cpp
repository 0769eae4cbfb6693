// The zombie and boss templates: bodies, colliders, sensing boxes and attack hands, with
// the values the behaviour expects from its templates (speeds, masses, kinds).
#include "zombies/zombie_templates.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "director/battle_contribution.hpp"
#include "director/battle_layers.hpp"
#include "director/game_controller.hpp"
#include "director/map_layout.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/system/resources.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/fire.hpp"
#include "zombies/jump_area.hpp"
#include "zombies/shield.hpp"
#include "zombies/speed_enemy_area.hpp"
#include "zombies/zombie_gallery.hpp"
#include "zombies/zombie_look.hpp"

namespace grim {

namespace {

// The figure of a zombie kind, in its own units (before the facing scale). Positive scale
// faces left, so "forward" is -x. The root sits at the feet: a zombie put at height 0
// stands on the ground.
struct Figure {
    float facing;     // facing scale of the kind
    float speed;      // walking speed, units per second
    float mass;       // body mass: with the step length it sets how far hits lift it
    float gravity;    // gravity scale: snappy hops that land within about half a second
    Vec2 body;        // main capsule
    Vec2 sense;       // sensing box, centred on the zombie
    Vec2 handAt;      // the attack hand's pivot (shoulder)
    Vec2 handBox;     // its collider, reaching forward from the pivot
    float partScale;  // size of the loose parts relative to the ordinary figure
};

// Speeds: slow enough that a wave builds up in front of the totem, and fast enough that
// every slow (a walking speed of 0.85 down to 0.6: ice, spikes, ice turrets) takes a fifth
// or more off every kind, bosses included; a speed-up area (+1 .. +2) is clearly felt. Masses and gravity: a bullet (force 8)
// lifts an ordinary zombie about 0.45 units, a jump area (600 up) about 1 unit, a rocket
// (18) about 2.3 units; heavier kinds lift less.
constexpr Figure kOrdinary{0.8f,   1.3f,           2.0f,          1.8f, {0.9f, 2.2f},
                           {6, 3}, {-0.55f, 1.3f}, {0.9f, 0.45f}, 1};
constexpr Figure kSmall{0.75f,  1.8f,           2.0f,           1.8f, {0.9f, 2.1f},
                        {6, 3}, {-0.5f, 1.25f}, {0.85f, 0.45f}, 1};
constexpr Figure kBig{1.3f,          1.15f, 3.5f, 1.8f, {1.0f, 2.3f}, {5, 3}, {-0.55f, 1.35f},
                      {0.95f, 0.5f}, 1};
// Bosses: the heavy one bashes with its shield (reach 3.6) until it breaks; the jumping one
// is lighter and falls slower so its jumps carry; the spawning one is stout. Both heavy kinds
// walk a little slower than the big zombie.
constexpr Figure kHeavy{1.7f,   1.1f,           6.0f,         1.8f, {1.0f, 2.3f},
                        {7, 3}, {-0.8f, 1.25f}, {2.6f, 1.6f}, 1};
constexpr Figure kJumping{1.0f,      1.2f,          3.0f,          1.4f, {1.2f, 2.8f},
                          {8, 3.4f}, {-0.7f, 1.6f}, {0.9f, 0.55f}, 1.25f};
constexpr Figure kSpawning{1.7f,   1.1f,          5.0f,         1.8f, {1.1f, 2.3f},
                           {6, 3}, {-0.6f, 1.3f}, {0.9f, 0.5f}, 1};

// Effects drawn over the zombies (whose orders follow the wave's zombie count), under the
// damage numbers.
constexpr int kEffectOrder = 450;

GameObject* Child(Scene& s, GameObject* parent, const char* name, int layer, Vec2 at) {
    GameObject* o = s.CreateObject(name, parent);
    o->layer = layer;
    o->transform.localPosition = {at.x, at.y, 0};
    return o;
}

// The body every kind shares: the physics root, its capsule, the sensing box, the attack
// hand, the voice and the animator; `z` is the kind's component, already on `root`.
void BuildBody(Scene& s, GameObject* root, ZombieBase& z, const Figure& f,
               std::shared_ptr<const AnimatorController> moves) {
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

    GameObject* sense = Child(s, root, "Sense", layers::kEnemySense, {0, 0});
    auto* bc = sense->AddComponent<BoxCollider2D>();
    bc->size = f.sense;
    bc->offset = {0, f.sense.y * 0.5f};
    bc->isTrigger = true;
    z.bc = bc;

    // The hand's collider stays put on the body (a collider moved against its body is
    // rebuilt, and would touch the avatar anew every frame of a swing); the animation
    // switches it on while the arm comes down.
    GameObject* hand = Child(s, root, "Hand", layers::kEnemyReach, f.handAt);
    hand->tag = "EnemyAttack";
    auto* hc = hand->AddComponent<BoxCollider2D>();
    hc->size = f.handBox;
    hc->offset = {-f.handBox.x * 0.5f, 0};
    hc->isTrigger = true;
    hc->enabled = false;
    z.handAtt = hand;
    z.white.emplace_back(hand);

    z.anim = root->AddComponent<Animator>(std::move(moves));
    z.aud = root->AddComponent<AudioSource>();
    z.hit = Resources::LoadClip("Sounds/hit");
    z.groar = Resources::LoadClip("Sounds/groar");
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
    auto moves = ZombieLook::Moves("Attack", "StopA");
    return Template{name, [ztype, f, moves](Scene& s) {
                        GameObject* o = s.CreateObject("Zombie");
                        o->tag = "Enemy";
                        auto* e = o->AddComponent<Enemy>();
                        e->Ztype = ztype;
                        TakeDrops(*e);
                        BuildBody(s, o, *e, f, moves);
                        ZombieLook::BuildFigure(s, o, *e, f.partScale);
                        return o;
                    }};
}

Template BossTemplate(const char* name, int ztype, const Figure& f, bool shield) {
    auto moves = ztype == 1   ? ZombieLook::JumperMoves()
                 : ztype == 2 ? ZombieLook::Moves("Attack3", "StopA3")
                              : ZombieLook::Moves("Attack", "StopA");
    return Template{name, [ztype, f, shield, moves](Scene& s) {
                        GameObject* o = s.CreateObject("Boss");
                        o->tag = "Boss";
                        auto* b = o->AddComponent<Boss>();
                        b->Ztype = ztype;
                        TakeDrops(*b);
                        BuildBody(s, o, *b, f, moves);
                        b->attackBc = b->handAtt->GetComponent<BoxCollider2D>();
                        if (ztype == 1) {
                            ZombieLook::BuildJumper(s, o, *b);
                        } else {
                            ZombieLook::BuildFigure(s, o, *b, f.partScale);
                        }
                        if (ztype == 2) {
                            b->enemyS = Templates::Get("ZombieSmall");
                            ZombieLook::AddStomach(s, *b);
                        }
                        if (shield) {
                            GameObject* sh = Child(s, o, "Shield", layers::kEnemy, {-0.9f, 1.15f});
                            sh->tag = "Shield";
                            auto* c = sh->AddComponent<BoxCollider2D>();
                            c->size = {0.35f, 1.9f};
                            c->isTrigger = true;
                            auto* shc = sh->AddComponent<Shield>();
                            shc->damageText = b->damageText;
                            shc->damageTextHeight = 1.4f * f.facing;
                            shc->aud = sh->AddComponent<AudioSource>();
                            shc->ironClip = Resources::LoadClip("Sounds/ironClip");
                            ZombieLook::DressShield(s, sh, *b);
                            b->white.emplace_back(sh);  // gone with its fallen boss
                        }
                        return o;
                    }};
}

// Dots thrown upwards in a cone, drawn over the zombies.
SparkBurst* Particles(GameObject* o, int count, float spread, Vec2 speed, float life,
                          float size, Color from, Color to) {
    auto* p = o->AddComponent<SparkBurst>();
    p->burstCount = count;
    p->direction = 90;
    p->spread = spread;
    p->speedMin = speed.x;
    p->speedMax = speed.y;
    p->lifetime = life;
    p->startSize = size;
    p->endSize = 0.05f;
    p->color = Gradient(from, to);
    p->sortingOrder = kEffectOrder;
    return p;
}

// What zombies leave and carry; the battle brings the pick-ups and damage numbers.
void RegisterLeftovers() {
    auto once = [](Template t) {
        if (!Templates::Has(t.name)) Templates::Register(std::move(t));
    };
    // Burning: flames licking up from the body while the effect lasts.
    once(Template{"ZombieFire", [](Scene& s) {
                      GameObject* o = s.CreateObject("Fire");
                      o->AddComponent<Fire>();
                      GameObject* flames = s.CreateObject("Flames", o);
                      flames->transform.localPosition = {0, 0.8f, 0};
                      auto* p = Particles(flames, 6, 50, {0.6f, 1.6f}, 0.5f, 0.28f,
                                          Color{1, 0.8f, 0.2f, 1}, Color{0.9f, 0.2f, 0.05f, 0});
                      p->looping = true;
                      p->rate = 28;
                      p->gravity = -0.15f;
                      return o;
                  }});
    // Where a zombie fell: a burst of bits, gone when they are.
    once(Template{"ZombieBurst", [](Scene& s) {
                      GameObject* o = s.CreateObject("ZombieBurst");
                      auto* p =
                          Particles(o, 26, 160, {2, 6}, 0.7f, 0.2f, Color{0.55f, 0.08f, 0.08f, 1},
                                    Color{0.35f, 0.3f, 0.1f, 0});
                      p->destroyWhenDone = true;
                      s.Destroy(o, 1.5f);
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

    MapLayout::RegisterAttacher("JumpArea", [](GameObject* o, const nlohmann::json& e,
                                                const AssetJson::Where& where) {
        auto* a = o->AddComponent<JumpArea>();
        a->fx = AssetJson::Integer(e, "fx", a->fx, where);
        a->fy = AssetJson::Integer(e, "fy", a->fy, where);
        a->random = AssetJson::Integer(e, "random", a->random, where);
    });
    MapLayout::RegisterAttacher("SpeedArea", [](GameObject* o, const nlohmann::json& e,
                                                 const AssetJson::Where& where) {
        auto* a = o->AddComponent<SpeedEnemyArea>();
        a->speedPlus = AssetJson::Number(e, "plus", a->speedPlus, where);
    });
    ZombieGallery::Register();
    // The director's clean-up after a wave makes every leftover zombie fall apart.
    AddBattleContribution([](Scene&, GameController& gc) {
        gc.explode = [](GameObject* o) {
            if (Enemy* e = o->GetComponent<Enemy>()) e->Explote();
        };
    });
}

}  // namespace grim
