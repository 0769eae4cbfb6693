#include "defences/defence_templates.hpp"

#include <memory>
#include <vector>

#include "catalogue/sm.hpp"
#include "defences/defence.hpp"
#include "defences/defence_gallery.hpp"
#include "defences/fence.hpp"
#include "defences/mine.hpp"
#include "defences/missile_check.hpp"
#include "defences/missile_tower.hpp"
#include "defences/spikes.hpp"
#include "defences/spikes_attack.hpp"
#include "defences/tower.hpp"
#include "defences/tower_bullet.hpp"
#include "defences/tower_check.hpp"
#include "director/battle_contribution.hpp"
#include "director/battle_layers.hpp"
#include "director/defence_shop.hpp"
#include "director/game_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/world_text.hpp"
#include "platform/system/resources.hpp"
#include "player/rocket.hpp"

namespace grim {

namespace {
// The defence of class T on an object, as the shop's common base.
template <class T>
Defence* DefenceOf(GameObject& o) {
    return o.GetComponent<T>();
}

using Prop = AnimationClip::Property;

// Drawing order: the defences stand behind the zombies and the avatar; their bars and
// prompts are drawn over everything in the world.
constexpr int kBackOrder = -20;
constexpr int kOverOrder = 200;

// The generated art, by folder and index (the folders keep the order the art was made in).
const Sprite* Art(const char* folder, size_t i) {
    return SM::SpriteRef(std::string(folder) + "#" + std::to_string(i));
}

GameObject* Child(Scene& s, GameObject* parent, const char* name, Vec2 at, int layer = -1) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = {at.x, at.y, 0};
    o->layer = layer >= 0 ? layer : parent->layer;
    return o;
}

// A touch reaches the nearest object under it: colliders on a defence's parts lie a little
// behind its root, so that touching the defence reaches the defence.
constexpr float kPartsBehind = 0.5f;

BoxCollider2D* Box(GameObject* o, Vec2 size, Vec2 offset, bool trigger) {
    if (o->parent()) o->transform.localPosition.z = kPartsBehind;
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->offset = offset;
    c->isTrigger = trigger;
    return c;
}

SpriteRenderer* Picture(Scene& s, GameObject* parent, const char* name, const Sprite* sp, Vec2 at,
                        Vec2 artPivot, int order) {
    GameObject* o = Child(s, parent, name, at);
    auto* r = o->AddComponent<SpriteRenderer>(sp, order);
    DefenceTemplates::Pin(o, sp, at, artPivot);
    return r;
}

// A camouflage overlay over a picture: hidden until the level that shows it.
GameObject* Overlay(Scene& s, GameObject* parent, const Sprite* sp, Vec2 at, Vec2 artPivot,
                    int order) {
    GameObject* o = Picture(s, parent, "Cammo", sp, at, artPivot, order)->gameObject;
    o->SetActive(false);
    return o;
}

// A defence's root: on the defence layer, and nearer the camera than the avatar and the shop
// spot, so that a touch reaches the defence.
GameObject* Root(Scene& s, const char* name, const char* tag = "Untagged") {
    GameObject* root = s.CreateObject(name);
    root->tag = tag;
    root->layer = layers::kDefence;
    root->transform.localPosition.z = -1;
    return root;
}

// A body that flies by itself: no turning, continuous collision (it is fast).
Rigidbody2D* FlyingBody(GameObject* o, float gravityScale, float mass) {
    o->layer = layers::kProjectile;
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(gravityScale);
    rb->SetMass(mass);
    rb->SetFreezeRotation(true);
    rb->SetFast(true);
    return rb;
}

// The life bar: its object's x scale is the bar's width in world units; the picture is the
// interface's bar, laid from the bar's left end.
GameObject* LifeBar(Scene& s, GameObject* root, Vec2 leftEnd, float heightScale) {
    GameObject* bar = Child(s, root, "LifeBar", leftEnd);
    const Sprite* fill = SM::SpriteRef("UI/Panels#5");
    GameObject* f = Child(s, bar, "Fill", {0, 0});
    // The bar picture is 3.08 x 0.32 units: one unit wide and 0.12 high at the bar's scale.
    f->transform.localScale = {1 / 3.08f, 0.12f / (0.32f * heightScale), 1};
    f->AddComponent<SpriteRenderer>(fill, kOverOrder);
    if (fill) {
        const Vec2 w = fill->worldSize();
        f->transform.localPosition = {(fill->pivot.x - 0.0f) * w.x * f->transform.localScale.x,
                                      (fill->pivot.y - 0.5f) * w.y * f->transform.localScale.y, 0};
    }
    return bar;
}

// The fix prompt: the price on the prompt itself, a backing, and the label on its second
// child.
GameObject* FixPrompt(Scene& s, GameObject* root, Vec2 at) {
    GameObject* fix = Child(s, root, "Fix", at);
    auto* price = fix->AddComponent<WorldText>();
    price->fontSize = 0.34f;
    price->color = {1, 0.9f, 0.35f, 1};
    price->sortingOrder = kOverOrder + 2;
    GameObject* back = Child(s, fix, "Back", {0, 0.18f});
    back->transform.localScale = {0.5f, 0.42f, 1};
    auto* br =
        back->AddComponent<SpriteRenderer>(SM::SpriteRef("UI/Panels#2"), kOverOrder + 1);
    br->color = {1, 1, 1, 0.9f};
    GameObject* label = Child(s, fix, "Label", {0, 0.38f});
    auto* lt = label->AddComponent<WorldText>();
    lt->text = "Fix";
    lt->fontSize = 0.3f;
    lt->sortingOrder = kOverOrder + 2;
    fix->SetActive(false);
    return fix;
}

void WornParts(Scene& s, WornDefence& d, GameObject* root, Vec2 barAt, float barHeight,
               Vec2 fixAt) {
    d.lifeBar = LifeBar(s, root, barAt, barHeight);
    d.fix = FixPrompt(s, root, fixAt);
}

std::shared_ptr<AnimatorController> RecoilController(const char* body) {
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.2f);
    shoot->Key(body, Prop::PositionX, 0, 0)
        .Key(body, Prop::PositionX, 0.05f, -0.12f)
        .Key(body, Prop::PositionX, 0.2f, 0);
    auto shoot2 = std::make_shared<AnimationClip>("Shoot2", 0.4f);
    shoot2->Key(body, Prop::PositionX, 0, 0)
        .Key(body, Prop::PositionX, 0.05f, -0.12f)
        .Key(body, Prop::PositionX, 0.17f, 0)
        .Key(body, Prop::PositionX, 0.22f, -0.12f)
        .Key(body, Prop::PositionX, 0.4f, 0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", nullptr);
    c->AddState("Shoot", shoot);
    c->AddState("Shoot2", shoot2);
    c->AddTransition("", "Shoot").OnTrigger("Shoot").CanRestart();
    c->AddTransition("", "Shoot2").OnTrigger("Shoot2").CanRestart();
    c->AddTransition("Shoot", "Idle").AtExit(1);
    c->AddTransition("Shoot2", "Idle").AtExit(1);
    return c;
}

// The missile tower's launchers kick back in turn.
std::shared_ptr<AnimatorController> LauncherController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", nullptr);
    const char* names[2] = {"Shoot1", "Shoot2"};
    const char* paths[2] = {"Launcher1", "Launcher2"};
    for (int i = 0; i < 2; ++i) {
        auto clip = std::make_shared<AnimationClip>(names[i], 0.35f);
        clip->Key(paths[i], Prop::Rotation, 0, 0)
            .Key(paths[i], Prop::Rotation, 0.06f, -12)
            .Key(paths[i], Prop::Rotation, 0.35f, 0);
        c->AddState(names[i], clip);
        c->AddTransition("", names[i]).OnTrigger(names[i]).CanRestart();
        c->AddTransition(names[i], "Idle").AtExit(1);
    }
    return c;
}

// The spikes come out, hold, and go back in; the damage area is live while they are out,
// and switching it on again finds the zombies standing on it.
std::shared_ptr<AnimatorController> SpikesController() {
    auto clip = std::make_shared<AnimationClip>("Stab", 1.0f, true);
    clip->Key("Blades", Prop::ScaleY, 0, 0.7f)
        .Key("Blades", Prop::ScaleY, 0.12f, 1.05f)
        .Key("Blades", Prop::ScaleY, 0.45f, 1.0f)
        .Key("Blades", Prop::ScaleY, 0.6f, 0.7f)
        .Key("Blades", Prop::ScaleY, 1.0f, 0.7f)
        .ColliderAt("DamageArea", 0, false)
        .ColliderAt("DamageArea", 0.1f, true)
        .ColliderAt("DamageArea", 0.5f, false);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Stab", clip);
    return c;
}

SparkBurst* Burst(GameObject* o, Color from, int count, float speed, float life) {
    auto* fx = o->AddComponent<SparkBurst>();
    fx->burstCount = count;
    fx->speedMin = speed * 0.4f;
    fx->speedMax = speed;
    fx->lifetime = life;
    fx->gravity = 0.3f;
    fx->color = Gradient(from, Color{from.r, from.g, from.b, 0});
    fx->destroyWhenDone = true;
    fx->sortingOrder = kOverOrder - 1;
    return fx;
}

// Hit effects by turret kind: sparks, frost, embers, venom.
constexpr Color kHitColors[4] = {
    {1, 0.85f, 0.4f, 1}, {0.6f, 0.9f, 1, 1}, {1, 0.45f, 0.15f, 1}, {0.55f, 1, 0.35f, 1}};
// Body and foot tints by turret kind, and the projectile tints.
constexpr Color kTowerColors[4] = {
    {1, 1, 1, 1}, {0.62f, 0.86f, 1, 1}, {1, 0.6f, 0.45f, 1}, {0.66f, 1, 0.55f, 1}};
constexpr Color kBulletColors[4] = {
    {1, 0.92f, 0.5f, 1}, {0.55f, 0.9f, 1, 1}, {1, 0.5f, 0.2f, 1}, {0.5f, 1, 0.3f, 1}};

Template HitTemplate(int kind) {
    static const char* names[4] = {"TowerHit0", "TowerHit1", "TowerHit2", "TowerHit3"};
    return Template{names[kind], [kind](Scene& s) {
                        GameObject* o = s.CreateObject(names[kind]);
                        Burst(o, kHitColors[kind], 14, 3.5f, 0.35f);
                        s.Destroy(o, 1);  // a safety net; the effect removes itself when done
                        return o;
                    }};
}

}  // namespace

void DefenceTemplates::Pin(GameObject* o, const Sprite* s, Vec2 at, Vec2 artPivotPx) {
    Vec2 p = at;
    if (s && s->pixelSize.x > 0 && s->pixelSize.y > 0) {
        // The art pivot as a fraction from the bottom-left corner.
        const Vec2 art{artPivotPx.x / s->pixelSize.x, 1 - artPivotPx.y / s->pixelSize.y};
        const Vec2 size = s->worldSize();
        const Vec3 k = o->transform.localScale;
        p.x += (s->pivot.x - art.x) * size.x * k.x;
        p.y += (s->pivot.y - art.y) * size.y * k.y;
    }
    o->transform.localPosition = {p.x, p.y, o->transform.localPosition.z};
}

GameObject* DefenceTemplates::BuildFence(Scene& s) {
    constexpr float g = -kSpotHeight;  // the ground, below the fence's root
    GameObject* root = Root(s, "Fence", "Fence");
    auto* f = root->AddComponent<Fence>();
    // The blows of zombies' hands and the avatar's arrival.
    Box(root, {1.3f, 1.7f}, {0, g + 0.85f}, true);
    // The wall itself stops zombies only.
    GameObject* body = Child(s, root, "Body", {0, g + 0.75f}, layers::kBarrier);
    body->tag = "Fence";
    Box(body, {0.5f, 1.5f}, {0, 0}, false);
    const char* folder = "Defences/Fence";
    f->fenceNormal = Art(folder, 0);
    f->fenceNormalB = Art(folder, 1);
    f->fence2 = Art(folder, 2);
    f->fence2B = Art(folder, 3);
    f->fence3 = Art(folder, 4);
    f->fence3B = Art(folder, 5);
    f->fenceS = f->fenceNormal;
    f->fenceSB = f->fenceNormalB;
    f->sr = Picture(s, root, "Sprite", f->fenceNormal, {0, g + 0.04f}, {70, 146}, kBackOrder);
    GameObject* out = Child(s, root, "FenceOut", {0, g + 0.85f});
    out->tag = "FenceOut";
    Box(out, {1.8f, 1.7f}, {0, 0}, true);
    out->SetActive(false);
    f->fenceOut = out;
    WornParts(s, *f, root, {-0.55f, g + 1.75f}, 0.1f, {0, g + 2.15f});
    return root;
}

GameObject* DefenceTemplates::BuildSpikes(Scene& s) {
    constexpr float g = -kSpotHeight - 0.24f;  // the placement lifts the spikes 0.24
    GameObject* root = Root(s, "Spikes");
    auto* sp = root->AddComponent<Spikes>();
    Box(root, {1.5f, 0.7f}, {0, g + 0.35f}, true);
    const char* folder = "Defences/Spikes";
    sp->sp1 = Art(folder, 0);
    sp->spB1 = Art(folder, 1);
    sp->sp2 = Art(folder, 2);
    sp->spB2 = Art(folder, 3);
    sp->sp3 = Art(folder, 4);
    sp->spB3 = Art(folder, 5);
    sp->sp = sp->sp1;
    sp->spB = sp->spB1;
    // The blades grow from the ground: the animated object sits on it.
    GameObject* blades = Child(s, root, "Blades", {0, g});
    sp->sr = Picture(s, blades, "Sprite", sp->sp1, {0, 0.02f}, {80, 68}, kBackOrder);
    GameObject* area = Child(s, root, "DamageArea", {0, g + 0.3f});
    Box(area, {1.4f, 0.6f}, {0, 0}, true);
    area->AddComponent<SpikesAttack>();
    sp->anim = root->AddComponent<Animator>(SpikesController());
    WornParts(s, *sp, root, {-0.6f, g + 0.95f}, 0.05f, {0, g + 1.35f});
    return root;
}

GameObject* DefenceTemplates::BuildTower(Scene& s) {
    constexpr float g = -kSpotHeight + 0.08f;  // the placement lowers the turret 0.08
    GameObject* root = Root(s, "Tower", "Tower");
    auto* t = root->AddComponent<Tower>();
    // Zombies walking into the turret, and the avatar coming to repair it.
    Box(root, {1.2f, 1.5f}, {0, g + 0.75f}, true);
    t->bullet = Templates::Get("TowerBullet");
    t->smoke = Templates::Get("TowerSmoke");
    t->colors = {kTowerColors[0], kTowerColors[1], kTowerColors[2], kTowerColors[3]};
    const char* folder = "Defences/Turret";
    t->bodyN = Art(folder, 0);
    t->footSr = Picture(s, root, "Foot", Art(folder, 2), {0, g + 0.02f}, {55, 68}, kBackOrder);
    // The body turns on its pivot, which rests on the foot; its anchors are relative to it.
    GameObject* body = Child(s, root, "Body", {0, g + 0.68f});
    t->bodySr = Picture(s, body, "Sprite", t->bodyN, {0, 0}, {55, 78}, kBackOrder + 1);
    t->cammo = Overlay(s, body, Art(folder, 3), {0, 0}, {55, 78}, kBackOrder + 2);
    GameObject* symbol = Child(s, body, "Symbol", {0.01f, 0.3f});
    symbol->transform.localScale = {0.7f, 0.7f, 1};
    symbol->AddComponent<SpriteRenderer>(nullptr, kBackOrder + 3);
    symbol->SetActive(false);
    t->symbol = symbol;
    const char* emblems = "Defences/TurretEmblems";
    t->iceS = Art(emblems, 0);
    t->fireS = Art(emblems, 1);
    t->poisonS = Art(emblems, 2);
    // Range boxes reach forward from the muzzle points.
    const Vec2 muzzle{0.83f, g + 1.07f};
    auto range = [&](const char* name, Vec2 at) {
        GameObject* o = Child(s, root, name, at);
        Box(o, {kTowerRange, 2.0f}, {kTowerRange / 2, muzzle.y - at.y}, true);
        o->AddComponent<TowerCheck>();
        return o;
    };
    t->colCheck[0] = range("Range", muzzle);
    GameObject* m1 = Child(s, root, "Muzzle1", {muzzle.x, muzzle.y + 0.13f});
    m1->SetActive(false);
    t->colCheck[1] = m1;
    GameObject* r2 = range("Range2", {muzzle.x, muzzle.y - 0.15f});
    r2->SetActive(false);
    t->colCheck[2] = r2;
    root->AddComponent<Animator>(RecoilController("Body"));
    root->AddComponent<AudioSource>();
    t->shoot = Resources::LoadClip("Sounds/shoot");
    WornParts(s, *t, root, {-0.6f, g + 1.6f}, 0.05f, {0, g + 2.0f});
    return root;
}

GameObject* DefenceTemplates::BuildMine(Scene& s) {
    constexpr float g = -kSpotHeight + 0.98f;  // the placement lowers the mine 0.98
    GameObject* root = Root(s, "Mine");
    auto* m = root->AddComponent<Mine>();
    Box(root, {0.9f, 0.5f}, {0, g + 0.25f}, true);
    m->explosive = Templates::Get("Explosion");
    Picture(s, root, "Sprite", Art("Defences/Mine", 0), {0, g + 0.02f}, {45, 32}, kBackOrder);
    m->cammo = Overlay(s, root, Art("Defences/Mine", 1), {0, g + 0.02f}, {45, 32}, kBackOrder + 1);
    return root;
}

GameObject* DefenceTemplates::BuildMissileTower(Scene& s) {
    constexpr float g = -kSpotHeight + 0.33f;  // the placement lowers the tower 0.33
    GameObject* root = Root(s, "MissileTower", "Tower");
    auto* t = root->AddComponent<MissileTower>();
    Box(root, {1.5f, 1.3f}, {0, g + 0.65f}, true);
    t->bullet = Templates::Get("TowerRocket");
    t->smoke = Templates::Get("TowerSmoke");
    const char* folder = "Defences/MissileTower";
    // The base (facing left, as the art does); the launchers sit on its two anchors.
    t->foot = Picture(s, root, "Base", Art(folder, 2), {0, g + 0.02f}, {80, 118}, kBackOrder);
    t->cammo = Overlay(s, root, Art(folder, 3), {0, g + 0.02f}, {80, 118}, kBackOrder + 1);
    t->upSprite = Art(folder, 1);
    const Vec2 anchors[2] = {{-0.22f, g + 1.0f}, {0.26f, g + 1.0f}};
    const char* names[2] = {"Launcher1", "Launcher2"};
    for (int i = 0; i < 2; ++i) {
        GameObject* l = Child(s, root, names[i], anchors[i]);
        SpriteRenderer* r =
            Picture(s, l, "Sprite", Art(folder, 0), {0, 0}, {64, 22}, kBackOrder + 2);
        (i == 0 ? t->s1 : t->s2) = r;
        (i == 0 ? t->s1Obj : t->s2Obj) = l;
    }
    // The range box reaches forward (left, before any mirroring) from the launchers.
    GameObject* range = Child(s, root, "Range", {0, g + 1.0f});
    Box(range, {kMissileRange, 2.2f}, {-kMissileRange / 2, 0}, true);
    range->AddComponent<MissileCheck>();
    t->colCheck.emplace_back(range);
    root->AddComponent<Animator>(LauncherController());
    root->AddComponent<AudioSource>();
    t->shootClip = Resources::LoadClip("Sounds/shootClip");
    WornParts(s, *t, root, {-0.6f, g + 1.55f}, 0.05f, {0, g + 1.95f});
    return root;
}

GameObject* DefenceTemplates::BuildTowerBullet(Scene& s) {
    GameObject* o = s.CreateObject("TowerBullet");
    FlyingBody(o, 0, 0.05f);
    // 50 units a second is one unit a step: the box reaches back by that much, so that no
    // zombie slips between two steps (triggers get no continuous collision).
    Box(o, {0.3f + 1.0f, 0.16f}, {-0.5f, 0}, true);
    auto* b = o->AddComponent<TowerBullet>();
    b->bcolors = {kBulletColors[0], kBulletColors[1], kBulletColors[2], kBulletColors[3]};
    for (int k = 0; k < 4; ++k) b->particles[static_cast<size_t>(k)] = HitTemplate(k);
    GameObject* pic = Child(s, o, "Sprite", {0, 0});
    pic->transform.localScale = {0.5f, 0.5f, 1};
    b->sr = pic->AddComponent<SpriteRenderer>(Art("Items/Projectiles", 5), 5);
    return o;
}

GameObject* DefenceTemplates::BuildTowerRocket(Scene& s) {
    // The player's rocket, launched from the tower's base: its body and picture ride at the
    // launchers' height above the tower's position.
    constexpr float lift = 0.72f;
    GameObject* o = s.CreateObject("TowerRocket");
    o->tag = "Bullet";
    FlyingBody(o, 0, 0.05f);
    Box(o, {0.8f + 0.3f, 0.3f}, {0.15f, lift}, true);
    auto* r = o->AddComponent<Rocket>();
    r->explosion = Templates::Get("Explosion");
    GameObject* pic = Child(s, o, "Sprite", {0, lift});
    pic->AddComponent<SpriteRenderer>(Art("Items/Projectiles", 2), 5);
    return o;
}

GameObject* DefenceTemplates::BuildSmoke(Scene& s) {
    GameObject* o = s.CreateObject("TowerSmoke");
    GameObject* puff = Child(s, o, "Puff", {0.1f, 1.1f});
    auto* fx = puff->AddComponent<SparkBurst>();
    fx->looping = true;
    fx->burstCount = 0;
    fx->rate = 10;
    fx->direction = 90;
    fx->spread = 35;
    fx->speedMin = 0.4f;
    fx->speedMax = 0.9f;
    fx->lifetime = 1.4f;
    fx->gravity = -0.03f;
    fx->startSize = 0.22f;
    fx->endSize = 0.55f;
    fx->color = Gradient({0.35f, 0.35f, 0.38f, 0.8f}, {0.6f, 0.6f, 0.62f, 0});
    fx->sortingOrder = kBackOrder + 5;
    return o;
}

void DefenceTemplates::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    for (int k = 0; k < 4; ++k) Templates::Register(HitTemplate(k));
    Templates::Register({"TowerSmoke", BuildSmoke});
    Templates::Register({"TowerBullet", BuildTowerBullet});
    Templates::Register({"TowerRocket", BuildTowerRocket});
    Templates::Register({"Fence", BuildFence});
    Templates::Register({"Spikes", BuildSpikes});
    Templates::Register({"Tower", BuildTower});
    Templates::Register({"Mine", BuildMine});
    Templates::Register({"MissileTower", BuildMissileTower});
    DefenceGallery::Register();
    // The director's shop reaches the defences it places through these.
    DefenceShop::Hooks shop;
    shop.placed = [](GameObject& d, int kind, int spot) {
        if (Defence* def = d.GetComponent<Defence>()) def->SetTowerNumber(spot);
        if (kind >= 2 && kind <= 5)
            if (Tower* tw = d.GetComponent<Tower>()) tw->SetType(kind - 2);
    };
    shop.upgrade = [](GameObject& d, int kind) {
        // Only a defence of the kind the shop names takes the upgrade.
        Defence* def = kind == 0                ? DefenceOf<Fence>(d)
                       : kind == 1              ? DefenceOf<Spikes>(d)
                       : kind >= 2 && kind <= 5 ? DefenceOf<Tower>(d)
                       : kind == 6              ? DefenceOf<Mine>(d)
                       : kind == 7              ? DefenceOf<MissileTower>(d)
                                                : nullptr;
        return def ? def->Upgrade() : 0;
    };
    shop.sold = [](GameObject& d) {
        if (Defence* def = d.GetComponent<Defence>()) def->Sell();
    };
    DefenceShop::Register(std::move(shop));
    AddBattleContribution([](Scene&, GameController& gc) {
        gc.fence = Templates::Get("Fence");
        gc.spikes = Templates::Get("Spikes");
        gc.tower = Templates::Get("Tower");
        gc.mine = Templates::Get("Mine");
        gc.missileTower = Templates::Get("MissileTower");
    });
}

}  // namespace grim
