#include "player/player_templates.hpp"

#include "battle/battle_layers.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_controller.hpp"
#include "platform/collider2d.hpp"
#include "platform/game_object.hpp"
#include "platform/rigidbody2d.hpp"
#include "platform/scene.hpp"
#include "platform/templates.hpp"
#include "player/bul.hpp"
#include "player/bullet.hpp"
#include "player/explosion.hpp"
#include "player/gun.hpp"
#include "player/nail.hpp"
#include "player/player.hpp"
#include "player/player_controls.hpp"
#include "player/rocket.hpp"
#include "player/shooting.hpp"

namespace grim {

namespace {

// Where the avatar stands when a battle starts: beside the totem.
constexpr Vec2 kStart{1.5f, 0.05f};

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

GameObject* BuildBullet(Scene& s) {
    GameObject* o = s.CreateObject("Bullet");
    // 65 units a second is 1.3 units a step.
    Projectile(o, {0.3f, 0.14f}, 1.3f);
    auto* b = o->AddComponent<Bullet>();
    b->particle = Templates::Get("BulletSpark");
    return o;
}

GameObject* BuildNail(Scene& s) {
    GameObject* o = s.CreateObject("Nail");
    Projectile(o, {0.45f, 0.12f}, 0.75f);
    o->AddComponent<Nail>();
    return o;
}

GameObject* BuildRocket(Scene& s) {
    GameObject* o = s.CreateObject("Rocket");
    Projectile(o, {0.8f, 0.3f}, 0.3f);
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
    o->AddComponent<Explosion>();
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
    o->AddComponent<Bul>();
    return o;
}

GameObject* BuildSpark(Scene& s) {
    GameObject* o = s.CreateObject("BulletSpark");
    s.Destroy(o, 0.3f);
    return o;
}

struct PartSpec {
    const char* name;
    Vec2 at;  // pivot on the standing figure, feet at the origin
    Vec2 size;
};
// parts[0..5]: head, torso, back leg, front leg, back arm, front arm (the dressing order).
constexpr PartSpec kParts[6] = {
    {"Head", {-0.02f, 1.26f}, {0.6f, 0.6f}},   {"Torso", {0, 0.54f}, {0.5f, 0.7f}},
    {"LegBack", {0.09f, 0.52f}, {0.2f, 0.55f}}, {"LegFront", {-0.09f, 0.52f}, {0.2f, 0.55f}},
    {"ArmBack", {0.24f, 1.16f}, {0.16f, 0.5f}}, {"ArmFront", {-0.26f, 1.14f}, {0.16f, 0.5f}},
};

}  // namespace

GameObject* PlayerTemplates::BuildAvatar(Scene& s, Vec2 feet) {
    s.BeginBuild();
    GameObject* root = s.CreateObject("Player");
    root->tag = "Player";
    root->layer = layers::kPlayer;
    root->transform.localPosition = {feet.x, feet.y, 0};
    auto* rb = root->AddComponent<Rigidbody2D>();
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

    auto* p = root->AddComponent<Player>();
    p->ground = layers::Mask(layers::kGround);
    GameObject* check = s.CreateObject("GroundCheck", root);
    check->transform.localPosition = {0, 0.02f, 0};
    p->groundCheck = check;

    for (const PartSpec& spec : kParts) {
        GameObject* part = s.CreateObject(spec.name, root);
        part->layer = layers::kParts;
        part->transform.localPosition = {spec.at.x, spec.at.y, 0};
        part->AddComponent<Rigidbody2D>(BodyType::Kinematic)->SetMass(0.2f);
        auto* c = part->AddComponent<CapsuleCollider2D>();
        c->size = spec.size;
        c->enabled = false;  // only the fallen figure's parts touch the ground
        p->parts.emplace_back(part);
    }

    // The weapon in the front hand, a direct child of the avatar so that its parent's
    // horizontal scale is the facing. Weapons point right; the avatar starts facing left.
    GameObject* weapon = s.CreateObject("Weapon", root);
    weapon->transform.localPosition = {-0.34f, 0.92f, 0};
    weapon->transform.localScale = {-1, 1, 1};
    auto* sh = weapon->AddComponent<Shooting>();
    GameObject* muzzle = s.CreateObject("ShotPoint", weapon);
    sh->shotpoint = muzzle;
    sh->bullet = Templates::Get("Bullet");
    sh->bul = Templates::Get("Shell");
    sh->rocket = Templates::Get("Rocket");
    sh->nail = Templates::Get("Nail");
    GameObject* hitBox = s.CreateObject("HitBox", weapon);
    hitBox->layer = layers::kProjectile;
    hitBox->transform.localPosition = {0.7f, 0, 0};
    auto* hb = hitBox->AddComponent<BoxCollider2D>();
    hb->isTrigger = true;
    hb->size = {1.1f, 0.6f};
    hb->enabled = false;  // live only while a swing runs
    hitBox->AddComponent<Gun>();
    p->shooting = weapon;
    s.EndBuild();
    return root;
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
    AddBattleContribution([](Scene& s, GameController& gc) {
        GameObject* avatar = BuildAvatar(s, kStart);
        if (auto* p = avatar->GetComponent<Player>()) gc.shooting = p->shooting;
        s.CreateObject("PlayerControls")->AddComponent<PlayerControls>();
    });
}

}  // namespace grim
