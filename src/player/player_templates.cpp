#include "player/player_templates.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "director/battle_contribution.hpp"
#include "director/battle_layers.hpp"
#include "director/game_controller.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/ability.hpp"
#include "player/ability_wave.hpp"
#include "player/bul.hpp"
#include "player/bullet.hpp"
#include "player/explosion.hpp"
#include "player/gun.hpp"
#include "player/misile.hpp"
#include "player/nail.hpp"
#include "player/player.hpp"
#include "player/player_controls.hpp"
#include "player/rocket.hpp"
#include "player/shooting.hpp"
#include "progress/game_settings.hpp"

namespace grim {

namespace {

// Where the avatar stands when a battle starts: beside the totem.
constexpr Vec2 kStart{1.5f, 0.05f};

// Drawing orders: the avatar above zombies, projectiles above both.
constexpr int kAvatarOrder = 40;
constexpr int kProjectileOrder = 60;

const Sprite* Item(const char* folder, size_t i) {
    const auto all = Resources::LoadAllSprites(folder);
    return i < all.size() ? all[i] : nullptr;
}

SpriteRenderer* Look(Scene& s, GameObject* parent, const Sprite* sprite, int order) {
    GameObject* o = s.CreateObject("Look", parent);
    return o->AddComponent<SpriteRenderer>(sprite, order);
}

// A flying projectile: a weightless trigger that never sleeps. The box reaches back along
// the flight by one physics step of travel, so that a fast bullet cannot pass a thin zombie
// between two steps (triggers get no continuous collision).
Rigidbody2D* Projectile(GameObject* o, Vec2 box, float reachBack) {
    o->tag = "Bullet";
    o->layer = layers::kProjectile;
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(0.05f);
    rb->SetFreezeRotation(true);
    rb->SetFast(true);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->isTrigger = true;
    c->size = {box.x + reachBack, box.y};
    c->offset = {-reachBack / 2, 0};
    return rb;
}

TrailRenderer* Trail(GameObject* o, float time, float width, Gradient colours) {
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = time;
    trail->startWidth = width;
    trail->colorGradient = colours;
    trail->sortingOrder = kProjectileOrder - 1;
    return trail;
}

GameObject* BuildBullet(Scene& s) {
    GameObject* o = s.CreateObject("Bullet");
    // 65 units a second is 1.3 units a step.
    Projectile(o, {0.3f, 0.14f}, 1.3f);
    Look(s, o, Item("Items/Projectiles", 0), kProjectileOrder);
    auto* trail =
        Trail(o, 0.12f, 0.12f, Gradient(Color{1, 0.95f, 0.7f, 0.8f}, Color{1, 0.8f, 0.4f, 0}));
    auto* b = o->AddComponent<Bullet>();
    b->particle = Templates::Get("BulletSpark");
    b->trial = trail;
    b->tails = {Gradient(Color{0.6f, 0.9f, 1, 0.9f}, Color{0.3f, 0.6f, 1, 0}),
                Gradient(Color{1, 0.6f, 0.2f, 0.9f}, Color{1, 0.2f, 0, 0}),
                Gradient(Color{0.6f, 1, 0.4f, 0.9f}, Color{0.2f, 0.7f, 0.1f, 0})};
    return o;
}

GameObject* BuildNail(Scene& s) {
    GameObject* o = s.CreateObject("Nail");
    Projectile(o, {0.45f, 0.12f}, 0.75f);
    Look(s, o, Item("Items/Projectiles", 1), kProjectileOrder);
    GameObject* tail = s.CreateObject("Tail", o);
    Trail(tail, 0.15f, 0.08f,
          Gradient(Color{0.85f, 0.85f, 0.9f, 0.7f}, Color{0.6f, 0.6f, 0.7f, 0}));
    o->AddComponent<Nail>()->tail = tail;
    return o;
}

GameObject* BuildRocket(Scene& s) {
    GameObject* o = s.CreateObject("Rocket");
    Projectile(o, {0.8f, 0.3f}, 0.3f);
    Look(s, o, Item("Items/Projectiles", 2), kProjectileOrder);
    Trail(o, 0.3f, 0.25f, Gradient(Color{0.9f, 0.9f, 0.9f, 0.6f}, Color{0.5f, 0.5f, 0.5f, 0}));
    auto* r = o->AddComponent<Rocket>();
    r->explosion = Templates::Get("Explosion");
    return o;
}

GameObject* BuildExplosion(Scene& s) {
    GameObject* o = s.CreateObject("Explosion");
    o->layer = layers::kProjectile;
    // A trigger without a body: it wakes what it covers when it appears, so a zombie that
    // stands still is caught too.
    auto* c = o->AddComponent<CircleCollider2D>();
    c->isTrigger = true;
    c->radius = 1;
    // The blast picture is two units across at scale 1, like the collider.
    auto* look = Look(s, o, Item("Effects", 0), kProjectileOrder + 1);
    if (look->sprite) {
        const Vec2 w = look->sprite->worldSize();
        look->transform->localScale = {2 / std::max(w.x, 0.01f), 2 / std::max(w.y, 0.01f), 1};
    }
    auto* e = o->AddComponent<Explosion>();
    e->aud = o->AddComponent<AudioSource>();
    e->exp = Resources::LoadClip("Sounds/exp");
    return o;
}

GameObject* BuildShell(Scene& s) {
    GameObject* o = s.CreateObject("Shell");
    o->layer = layers::kParts;  // lies on the ground, touches nothing else
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetMass(1);
    rb->SetGravityScale(2);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {0.14f, 0.07f};
    Look(s, o, Item("Items/Projectiles", 3), kAvatarOrder + 10);
    o->AddComponent<Bul>();
    return o;
}

GameObject* BuildSpark(Scene& s) {
    GameObject* o = s.CreateObject("BulletSpark");
    Look(s, o, Item("Effects", 2), kProjectileOrder + 1);
    s.Destroy(o, 0.12f);
    return o;
}

using Prop = AnimationClip::Property;

// The missile of the missile strike: it falls by its own body from high above the field.
GameObject* BuildMisile(Scene& s) {
    GameObject* o = s.CreateObject("Misile");
    o->layer = layers::kProjectile;
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(1.5f);
    rb->SetMass(2);
    rb->SetFreezeRotation(true);
    rb->SetFast(true);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {0.9f, 0.32f};
    o->AddComponent<Misile>()->exp = Templates::Get("Explosion");
    // The art points down; the missile is turned a quarter clockwise when it is created.
    GameObject* pic = s.CreateObject("Sprite", o);
    pic->layer = o->layer;
    pic->transform.localRotation = 90;
    pic->AddComponent<SpriteRenderer>(Item("Items/Projectiles", 4), 5);
    // A smoke trail behind it as it falls.
    Trail(o, 0.35f, 0.22f, Gradient(Color{1, 0.85f, 0.5f, 0.8f}, Color{0.5f, 0.5f, 0.5f, 0}));
    return o;
}

// The looks of the five lasting abilities, worn by the avatar while one runs: a tinted aura
// behind the figure and sparks rising around it (Flash's stream out behind it).
struct EffectLook {
    Color aura;
    Color spark;
    float direction;
    float spread;
    float gravity;
};
constexpr EffectLook kEffectLooks[5] = {
    {{1, 0.85f, 0.3f, 0.9f}, {1, 0.9f, 0.4f, 1}, 90, 70, -0.15f},     // infinite ammunition
    {{1, 0.2f, 0.15f, 0.9f}, {1, 0.3f, 0.2f, 1}, 90, 60, -0.2f},      // triple damage
    {{0.3f, 0.5f, 1, 1}, {0.6f, 0.8f, 1, 1}, 90, 360, 0},             // no lost hearts
    {{0.6f, 0.9f, 1, 0.9f}, {0.75f, 0.95f, 1, 1}, 270, 40, 0},        // top speed
    {{1, 0.95f, 0.2f, 0.9f}, {1, 1, 0.45f, 1}, 90, 50, -0.1f},        // double points
};

GameObject* BuildAbilityEffect(Scene& s, int k) {
    const EffectLook& l = kEffectLooks[k];
    GameObject* o = s.CreateObject("AbilityEffect" + std::to_string(k));
    GameObject* aura = s.CreateObject("Aura", o);
    aura->AddComponent<SpriteRenderer>(Item("Effects", 7), kAvatarOrder - 2)->color = l.aura;
    GameObject* sparks = s.CreateObject("Sparks", o);
    sparks->transform.localPosition = {0, 1, 0};
    auto* fx = sparks->AddComponent<SparkBurst>();
    fx->looping = true;
    fx->burstCount = 6;
    fx->rate = 40;
    fx->direction = l.direction;
    fx->spread = l.spread;
    fx->speedMin = 0.6f;
    fx->speedMax = 1.8f;
    fx->lifetime = 0.7f;
    fx->gravity = l.gravity;
    fx->startSize = 0.22f;
    fx->endSize = 0.04f;
    fx->color = Gradient(l.spark, Color{l.spark.r, l.spark.g, l.spark.b, 0});
    fx->sortingOrder = kAvatarOrder + 12;
    return o;
}

// The shock wave: a ring that flies out from the avatar while its trigger catches what stands
// within reach.
GameObject* BuildAbilityWave(Scene& s) {
    constexpr float kRadius = 5;
    GameObject* o = s.CreateObject("AbilityWave");
    o->layer = layers::kProjectile;
    auto* c = o->AddComponent<CircleCollider2D>();
    c->isTrigger = true;
    c->radius = kRadius;
    c->offset = {0, 1};
    o->AddComponent<AbilityWave>();
    GameObject* ring = s.CreateObject("Ring", o);
    ring->transform.localPosition = {0, 1, 0};
    auto* look = ring->AddComponent<SpriteRenderer>(Item("Effects", 5), kProjectileOrder + 2);
    // The picture grows to the trigger's size over the wave's life and fades.
    float full = 1;
    if (look->sprite) full = 2 * kRadius / std::max(look->sprite->worldSize().x, 0.01f);
    auto clip = std::make_shared<AnimationClip>("Out", AbilityWave::kSeconds);
    clip->Key("Ring", Prop::ScaleX, 0, 0.2f * full).Key("Ring", Prop::ScaleX, AbilityWave::kSeconds, full);
    clip->Key("Ring", Prop::ScaleY, 0, 0.2f * full).Key("Ring", Prop::ScaleY, AbilityWave::kSeconds, full);
    clip->Key("Ring", Prop::ColorA, 0, 1).Key("Ring", Prop::ColorA, AbilityWave::kSeconds, 0.35f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Out", clip);
    o->AddComponent<Animator>(controller);
    GameObject* dust = s.CreateObject("Dust", o);
    dust->transform.localPosition = {0, 1, 0};
    auto* fx = dust->AddComponent<SparkBurst>();
    fx->burstCount = 48;
    fx->speedMin = 10;
    fx->speedMax = 18;
    fx->lifetime = AbilityWave::kSeconds;
    fx->gravity = 0;
    fx->startSize = 0.2f;
    fx->endSize = 0.05f;
    fx->color = Gradient(Color{0.85f, 0.95f, 1, 1}, Color{0.5f, 0.8f, 1, 0});
    fx->sortingOrder = kProjectileOrder + 2;
    return o;
}

struct PartSpec {
    const char* name;
    Vec2 at;  // pivot on the standing figure, feet at the origin (the art's rig)
    Vec2 size;
    int order;  // back to front
};
// parts[0..5]: head, torso, back leg, front leg, back arm, front arm (the dressing order).
constexpr PartSpec kParts[6] = {
    {"Head", {-0.02f, 1.26f}, {0.6f, 0.6f}, 4},    {"Torso", {0, 0.54f}, {0.5f, 0.7f}, 2},
    {"LegBack", {0.09f, 0.52f}, {0.2f, 0.55f}, 1}, {"LegFront", {-0.09f, 0.52f}, {0.2f, 0.55f}, 3},
    {"ArmBack", {0.24f, 1.16f}, {0.16f, 0.5f}, 0}, {"ArmFront", {-0.26f, 1.14f}, {0.16f, 0.5f}, 9},
};
constexpr int kEyesOrder = 5, kHairOrder = 6, kWeaponOrder = 8;
constexpr Vec3 kWeaponRest{-0.34f, 0.92f, 0};


// The avatar: standing, running (legs and arms swing), in the air, landing.
std::shared_ptr<AnimatorController> AvatarController() {
    auto pose = [](AnimationClip& c, float t, float legs, float arms) {
        c.Key("LegBack", Prop::Rotation, t, legs)
            .Key("LegFront", Prop::Rotation, t, -legs)
            .Key("ArmBack", Prop::Rotation, t, -arms)
            .Key("ArmFront", Prop::Rotation, t, arms * 0.3f);
    };
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    pose(*idle, 0, 0, 0);
    auto run = std::make_shared<AnimationClip>("Run", 0.4f, true);
    pose(*run, 0, 28, 22);
    pose(*run, 0.2f, -28, -22);
    pose(*run, 0.4f, 28, 22);
    auto jump = std::make_shared<AnimationClip>("Jump", 0.25f);
    pose(*jump, 0, 10, 10);
    pose(*jump, 0.25f, 35, 40);
    auto land = std::make_shared<AnimationClip>("Land", 0.15f);
    pose(*land, 0, 20, 10);
    pose(*land, 0.15f, 0, 0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Run", run);
    c->AddState("Jump", jump);
    c->AddState("Land", land);
    c->AddTransition("", "Jump").OnTrigger("Jump").CanRestart();
    c->AddTransition("", "Land").OnTrigger("Ground");
    c->AddTransition("Idle", "Run").WhenGreater("Speed", 0.1f);
    c->AddTransition("Run", "Idle").WhenLess("Speed", 0.1f);
    c->AddTransition("Jump", "Run").WhenGreater("Speed", 0.1f).AtExit(1);
    c->AddTransition("Land", "Idle").AtExit(1);
    return c;
}

// The weapon's kick on each shot (back along the arm and straight again); a burst kicks
// three times. The swing of a melee hit is the hit box's own.
std::shared_ptr<AnimatorController> WeaponController() {
    auto kick = [](AnimationClip& c, float t, float len) {
        c.Key("", Prop::PositionX, t, kWeaponRest.x)
            .Key("", Prop::PositionX, t + len * 0.3f, kWeaponRest.x + 0.12f)
            .Key("", Prop::PositionX, t + len, kWeaponRest.x);
    };
    auto rest = std::make_shared<AnimationClip>("Rest", 0.05f);
    rest->Key("", Prop::PositionX, 0, kWeaponRest.x);
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.14f);
    kick(*shoot, 0, 0.14f);
    auto shoot2 = std::make_shared<AnimationClip>("Shoot2", 0.08f);
    kick(*shoot2, 0, 0.08f);
    auto shoot3 = std::make_shared<AnimationClip>("Shoot3", 0.3f);
    for (int i = 0; i < 3; ++i) kick(*shoot3, 0.1f * static_cast<float>(i), 0.09f);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Rest", rest);
    for (const auto& [name, clip] :
         {std::pair{"Shoot", shoot}, {"Shoot2", shoot2}, {"Shoot3", shoot3}}) {
        c->AddState(name, clip);
        c->AddTransition("", name).OnTrigger(name).CanRestart();
        c->AddTransition(name, "Rest").AtExit(1);
    }
    return c;
}

// A control that shrinks and comes back when it acts ("Shoot", "Hit" and, on the reload
// indicator, "Reload" turning it once over the reload and "Cancel" hiding it).
std::shared_ptr<AnimatorController> MakePulse(const char* trigger) {
    auto idle = std::make_shared<AnimationClip>("Idle", 0.05f);
    idle->Key("", Prop::ScaleX, 0, 1).Key("", Prop::ScaleY, 0, 1);
    auto pulse = std::make_shared<AnimationClip>("Pulse", 1);
    pulse->Key("", Prop::ScaleX, 0, 0.85f).Key("", Prop::ScaleX, 1, 1);
    pulse->Key("", Prop::ScaleY, 0, 0.85f).Key("", Prop::ScaleY, 1, 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Pulse", pulse);
    c->AddTransition("", "Pulse").OnTrigger(trigger).CanRestart();
    c->AddTransition("Pulse", "Idle").AtExit(1);
    return c;
}

std::shared_ptr<AnimatorController> ReloadController() {
    auto hidden = std::make_shared<AnimationClip>("Hidden", 0.05f);
    hidden->ActiveAt("Ring", 0, false);
    auto turn = std::make_shared<AnimationClip>("Turn", 1);  // one turn per reload
    turn->ActiveAt("Ring", 0, true).ActiveAt("Ring", 1, false);
    turn->Key("Ring", Prop::Rotation, 0, 0).Key("Ring", Prop::Rotation, 1, -360);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden", hidden);
    c->AddState("Turn", turn);
    c->AddTransition("", "Turn").OnTrigger("Reload").CanRestart();
    c->AddTransition("", "Hidden").OnTrigger("Cancel");
    c->AddTransition("Turn", "Hidden").AtExit(1);
    return c;
}

// The ability's charge: the coloured icon empties while the ability runs ("Off", played over
// its duration) and fills again while it recharges ("Play", over the recharge time).
std::shared_ptr<AnimatorController> ChargeController() {
    auto ready = std::make_shared<AnimationClip>("Ready", 0.05f);
    ready->Key("", Prop::Fill, 0, 1);
    auto off = std::make_shared<AnimationClip>("Off", 1);
    off->Key("", Prop::Fill, 0, 1).Key("", Prop::Fill, 1, 0);
    auto play = std::make_shared<AnimationClip>("Play", 1);
    play->Key("", Prop::Fill, 0, 0).Key("", Prop::Fill, 1, 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Ready", ready);
    c->AddState("Off", off);
    c->AddState("Play", play);
    c->AddTransition("", "Off").OnTrigger("Off").CanRestart();
    c->AddTransition("", "Play").OnTrigger("Play").CanRestart();
    c->AddTransition("Play", "Ready").AtExit(1);
    return c;
}

// The ability button's call for attention in the first battle with an ability ("First"):
// it swells three times.
std::shared_ptr<AnimatorController> FirstController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 0.05f);
    idle->Key("", Prop::ScaleX, 0, 1).Key("", Prop::ScaleY, 0, 1);
    auto first = std::make_shared<AnimationClip>("First", 1.5f);
    for (int i = 0; i <= 6; ++i) {
        const float t = 0.25f * static_cast<float>(i), k = i % 2 ? 1.2f : 1.0f;
        first->Key("", Prop::ScaleX, t, k).Key("", Prop::ScaleY, t, k);
    }
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("First", first);
    c->AddTransition("", "First").OnTrigger("First").CanRestart();
    c->AddTransition("First", "Idle").AtExit(1);
    return c;
}

// The hint's arrow bobs over the button.
std::shared_ptr<AnimatorController> BobController(float y) {
    auto bob = std::make_shared<AnimationClip>("Bob", 0.8f, true);
    bob->Key("", Prop::PositionY, 0, y).Key("", Prop::PositionY, 0.4f, y + 16).Key("", Prop::PositionY, 0.8f, y);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Bob", bob);
    return c;
}

}  // namespace

std::shared_ptr<AnimatorController> PlayerTemplates::PulseController(const char* trigger) {
    return MakePulse(trigger);
}

PlayerTemplates::Figure PlayerTemplates::BuildFigure(Scene& s, Vec2 feet, const FigureHooks& hooks) {
    Figure f;
    GameObject* root = s.CreateObject("Player");
    f.root = root;
    root->tag = "Player";
    root->layer = layers::kPlayer;
    root->transform.localPosition = {feet.x, feet.y, 0};
    auto* rb = root->AddComponent<Rigidbody2D>();
    f.body = rb;
    rb->SetMass(kAvatarMass);
    // A jump is an upward speed of 30: at this scale it rises about 3.3 units and is back
    // on the ground after 0.45 s.
    rb->SetGravityScale(kAvatarGravityScale);
    rb->SetFreezeRotation(true);
    auto* body = root->AddComponent<CapsuleCollider2D>();
    body->size = {0.8f, 1.9f};
    body->offset = {0, 0.95f};
    body->friction = 0;  // no clinging to walls while pressing against them
    // The area where a zombie's hand hurts.
    auto* area = root->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->size = {0.9f, 1.9f};
    area->offset = {0, 0.95f};

    if (hooks.body) hooks.body(root);
    GameObject* check = s.CreateObject("GroundCheck", root);
    check->transform.localPosition = {0, 0.02f, 0};
    f.groundCheck = check;

    for (const PartSpec& spec : kParts) {
        GameObject* part = s.CreateObject(spec.name, root);
        part->layer = layers::kParts;
        part->transform.localPosition = {spec.at.x, spec.at.y, 0};
        part->AddComponent<Rigidbody2D>(BodyType::Kinematic)->SetMass(0.2f);
        auto* c = part->AddComponent<CapsuleCollider2D>();
        c->size = spec.size;
        c->enabled = false;  // only the fallen figure's parts touch the ground
        Look(s, part, nullptr, kAvatarOrder + spec.order);
        f.parts.push_back(part);
    }
    GameObject* head = f.parts[0];
    GameObject* eyes = s.CreateObject("Eyes", head);
    eyes->transform.localPosition = {-0.19f, 0.44f, 0};
    f.eyes = Look(s, eyes, nullptr, kAvatarOrder + kEyesOrder);
    f.hair = Look(s, head, nullptr, kAvatarOrder + kHairOrder);
    f.anim = root->AddComponent<Animator>(AvatarController());
    f.aud = root->AddComponent<AudioSource>();
    f.aud2 = root->AddComponent<AudioSource>();

    // The weapon in the front hand, a direct child of the avatar so that its parent's
    // horizontal scale is the facing. Weapons point right; the avatar starts facing left.
    GameObject* weapon = s.CreateObject("Weapon", root);
    f.weapon = weapon;
    weapon->transform.localPosition = kWeaponRest;
    weapon->transform.localScale = {-1, 1, 1};
    if (hooks.weapon) hooks.weapon(weapon);
    f.weaponLook = Look(s, weapon, nullptr, kAvatarOrder + kWeaponOrder);
    f.weaponAnim = weapon->AddComponent<Animator>(WeaponController());
    f.weaponAud = weapon->AddComponent<AudioSource>();
    if (hooks.muzzle) hooks.muzzle(weapon);
    // The melee box, swung by the weapon.
    GameObject* hitBox = s.CreateObject("HitBox", weapon);
    hitBox->layer = layers::kProjectile;
    hitBox->transform.localPosition = {0.7f, 0, 0};
    auto* hb = hitBox->AddComponent<BoxCollider2D>();
    hb->isTrigger = true;
    hb->size = {1.1f, 0.6f};
    hb->enabled = false;  // live only while a swing runs
    hitBox->AddComponent<Gun>();
    f.hitBox = hitBox;
    return f;
}

GameObject* PlayerTemplates::BuildAvatar(Scene& s, Vec2 feet) {
    s.BeginBuild();
    Player* p = nullptr;
    Shooting* sh = nullptr;
    FigureHooks hooks;
    hooks.body = [&](GameObject* root) {
        p = root->AddComponent<Player>();
        p->ground = layers::Mask(layers::kGround);
    };
    hooks.weapon = [&](GameObject* weapon) { sh = weapon->AddComponent<Shooting>(); };
    hooks.muzzle = [&](GameObject* weapon) {
        GameObject* muzzle = s.CreateObject("ShotPoint", weapon);
        sh->shotpoint = muzzle;
    };
    const Figure f = BuildFigure(s, feet, hooks);
    p->groundCheck = f.groundCheck;
    for (GameObject* part : f.parts) p->parts.emplace_back(part);
    p->eyes = f.eyes;
    p->hair = f.hair;
    p->eyes2 = Item("Avatar", 0);
    p->anim = f.anim;
    p->aud = f.aud;
    p->aud2 = f.aud2;
    p->run = Resources::LoadClip("Sounds/run");
    p->land = Resources::LoadClip("Sounds/land");

    sh->sr = f.weaponLook;
    sh->anim = f.weaponAnim;
    sh->aud = f.weaponAud;
    sh->shot1 = Resources::LoadClip("Sounds/shot1");
    sh->shot2 = Resources::LoadClip("Sounds/shot2");
    sh->shot3 = Resources::LoadClip("Sounds/shot3");
    sh->noAmmo = Resources::LoadClip("Sounds/noAmmo");
    sh->reloadClip = Resources::LoadClip("Sounds/reloadClip");
    sh->clip = sh->shot1;
    sh->bullet = Templates::Get("Bullet");
    sh->bul = Templates::Get("Shell");
    sh->rocket = Templates::Get("Rocket");
    sh->nail = Templates::Get("Nail");
    p->shooting = f.weapon;
    s.EndBuild();
    return f.root;
}

namespace {
// The on-screen controls' opacity: readable, with the battlefield showing through.
constexpr float kControlAlpha = 0.6f;
}  // namespace

GameObject* PlayerTemplates::BuildJoystick(Scene& s, GameObject* canvas) {
    UiBuilder ui(s);
    GameObject* stick = ui.Object("Joystick", canvas, {0, 0}, {170, 150}, {220, 220});
    UiImage* base = ui.Image("Base", stick, {0.5f, 0.5f}, {0, 0}, {220, 220}, "UI/Controls/00_joystick_base");
    base->raycastTarget = false;
    base->color.a = kControlAlpha;
    UiImage* knob =
        ui.Image("Knob", stick, {0.5f, 0.5f}, {0, 0}, {100, 100}, "UI/Controls/01_joystick_knob");
    knob->raycastTarget = false;
    knob->color.a = kControlAlpha;
    stick->AddComponent<Joystick>()->handle = knob->gameObject;
    return stick;
}

void PlayerTemplates::ApplyTouchSettings(GameObject* root) {
    const GameSettings& settings = GameSettings::current();
    // The size: the canvas's own scale, so the controls grow from the screen's corners.
    if (auto* c = root->GetComponent<Canvas>()) c->ownScale = static_cast<float>(settings.touchSize) / 100.0f;
    // The opacity, so that they hide less of the battle.
    std::vector<UiImage*> images;
    root->GetComponentsInChildren<UiImage>(images, true);
    for (UiImage* i : images) i->color.a *= static_cast<float>(settings.touchOpacity) / 100.0f;
}

GameObject* PlayerTemplates::BuildControls(Scene& s, Shooting& weapon) {
    s.BeginBuild();
    GameObject* root = s.CreateObject("BattleControls");
    root->AddComponent<Canvas>()->sortingOrder = 10;
    root->AddComponent<PlayerControls>();
    UiBuilder ui(s);
    BuildJoystick(s, root);
    // Jump, fire, melee and reload, bottom right.
    UiButton* jump =
        ui.Button("Jump", root, {1, 0}, {-330, 110}, {130, 130}, "UI/Controls/02_jump", nullptr);
    jump->onPress.push_back([] {
        if (Player* pl = Player::instance.get()) pl->Jump();
    });
    Weak<Shooting> w(&weapon);
    UiButton* fire =
        ui.Button("Fire", root, {1, 0}, {-150, 150}, {170, 170}, "UI/Controls/03_fire", nullptr);
    // Held fire, or with the toggle fire mode one tap to start an automatic weapon and one
    // to stop it.
    auto toggle = [] { return GameSettings::current().fireMode == GameSettings::FireMode::Toggle; };
    fire->onPress.push_back([w, toggle] {
        Shooting* sh = w.get();
        if (!sh) return;
        if (toggle() && sh->IsInvoking("StartShooting")) sh->Release();
        else sh->OnShoot();
    });
    fire->onRelease.push_back([w, toggle] {
        if (Shooting* sh = w.get(); sh && !toggle()) sh->Release();
    });
    UiButton* melee =
        ui.Button("Melee", root, {1, 0}, {-150, 330}, {120, 120}, "UI/Controls/04_melee", [w] {
            if (Shooting* sh = w.get()) sh->Hit();
        });
    UiButton* reload =
        ui.Button("Reload", root, {1, 0}, {-300, 280}, {100, 100}, "UI/Controls/05_reload", [w] {
            if (Shooting* sh = w.get()) sh->Reload();
        });
    // The controls cover the ground where zombies walk in: see-through, so that nothing
    // hides behind them.
    for (UiButton* b : {jump, fire, melee, reload})
        if (auto* img = b->gameObject->GetComponent<UiImage>()) img->color.a = kControlAlpha;
    weapon.btnShoot = fire;
    weapon.btnHit = melee;
    weapon.shootAnim = fire->gameObject->AddComponent<Animator>(MakePulse("Shoot"));
    weapon.hitAnim = melee->gameObject->AddComponent<Animator>(MakePulse("Hit"));
    // The reload indicator: a ring over the reload button that turns once per reload.
    UiImage* ring = ui.Image("Ring", reload->gameObject, {0.5f, 0.5f}, {0, 0}, {120, 120},
                             "UI/Controls/05_reload", Color{1, 0.85f, 0.3f, 0.9f});
    ring->raycastTarget = false;
    ring->gameObject->SetActive(false);
    weapon.reloadAnim = reload->gameObject->AddComponent<Animator>(ReloadController());
    BuildAbilityButton(s, root);
    ApplyTouchSettings(root);
    s.EndBuild();
    return root;
}

Ability* PlayerTemplates::BuildAbilityButton(Scene& s, GameObject* canvas) {
    s.BeginBuild();
    UiBuilder ui(s);
    constexpr Vec2 kAt{-490, 110};
    UiButton* b = ui.Button("Ability", canvas, {1, 0}, kAt, {124, 124}, "UI/Controls/07_ability",
                            nullptr);
    if (auto* img = b->gameObject->GetComponent<UiImage>()) img->color.a = kControlAlpha;
    auto* a = b->gameObject->AddComponent<Ability>();
    Weak<Ability> self(a);
    b->AddListener([self] {
        if (Ability* ab = self.get()) ab->OnClick();
    });
    a->btn = b;
    // The icon twice: dimmed below, and in full colour over it as far as it is charged.
    a->btnI1 = ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 0}, {92, 92}, "",
                        Color{0.4f, 0.4f, 0.45f, 1});
    UiImage* charge = ui.Image("Charge", b->gameObject, {0.5f, 0.5f}, {0, 0}, {92, 92}, "");
    charge->type = UiImage::Type::Filled;
    a->btnI2 = charge;
    a->anim = charge->gameObject->AddComponent<Animator>(ChargeController());
    for (UiImage* i : {a->btnI1.get(), charge}) i->raycastTarget = false;
    // The wave ends still to wait, on a badge at the button's corner.
    UiImage* badge = ui.Image("RoundBadge", b->gameObject, {1, 1}, {-14, -14}, {58, 58}, "UI/Icons/06_badge");
    badge->raycastTarget = false;
    UiText* rounds = ui.Text("Rounds", badge->gameObject, {0.5f, 0.5f}, {0, 2}, {56, 56}, "", 38);
    rounds->bold = true;
    rounds->raycastTarget = false;
    a->roundText = rounds;
    a->roundBadge = badge->gameObject;
    a->anim2 = b->gameObject->AddComponent<Animator>(FirstController());
    const auto icons = Resources::LoadAllSprites("Icons/Abilities");
    for (size_t i = 0; i < a->abSprites.size() && i < icons.size(); ++i) a->abSprites[i] = icons[i];
    // The first-ability hint: an arrow bobbing over the button.
    UiImage* arrow = ui.Image("TryThis", canvas, {1, 0}, {kAt.x, kAt.y + 110}, {64, 64}, "UI/Icons/03_arrow_down",
                              Color{1, 0.85f, 0.3f, 1});
    arrow->raycastTarget = false;
    arrow->gameObject->AddComponent<Animator>(BobController(kAt.y + 110));
    arrow->gameObject->SetActive(false);
    a->trythis = arrow->gameObject;
    for (int k = 0; k < 5; ++k) a->effects[static_cast<size_t>(k)] = Templates::Get("AbilityEffect" + std::to_string(k));
    a->misile = Templates::Get("Misile");
    a->wave = Templates::Get("AbilityWave");
    s.EndBuild();
    return a;
}

void PlayerTemplates::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    Templates::Register({"BulletSpark", BuildSpark});
    Templates::Register({"Explosion", BuildExplosion});
    Templates::Register({"Bullet", BuildBullet});
    Templates::Register({"Nail", BuildNail});
    Templates::Register({"Rocket", BuildRocket});
    Templates::Register({"Shell", BuildShell});
    Templates::Register({"Misile", BuildMisile});
    Templates::Register({"AbilityWave", BuildAbilityWave});
    for (int k = 0; k < 5; ++k)
        Templates::Register({"AbilityEffect" + std::to_string(k), [k](Scene& s) { return BuildAbilityEffect(s, k); }});
    AddBattleContribution([](Scene& s, GameController& gc) {
        GameObject* avatar = BuildAvatar(s, kStart);
        Player* p = avatar->GetComponent<Player>();
        gc.shooting = p->shooting;
        GameObject* controls = BuildControls(s, *p->shooting->GetComponent<Shooting>());
        if (Ability* a = controls->GetComponentInChildren<Ability>(true)) gc.abilityButton = a->gameObject;
    });
}

}  // namespace grim
