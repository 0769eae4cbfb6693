/*
 * Builds the object tree of a zombie or boss in code, fills in the pointers its component works
 * with, and makes the animation controllers that move that tree. Trees and clips meet only through
 * path strings such as "Body/LegFront", so renaming a node means changing the keys that name it.
 * The walk and attack controllers go to the caller, while the flinch gets an animator of its own
 * on "Body". AddStomach looks up "Body/Torso", so it has to run after BuildFigure.
 */
#include "zombies/zombie_look.hpp"

#include "director/battle_layers.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/resources.hpp"
#include "zombies/boss.hpp"
#include "zombies/zombie_base.hpp"

namespace grim {

namespace {

using Clip = AnimationClip;
using P = AnimationClip::Property;

// A part: the joint object (animated, with the loose part's capsule) and under it the
// sprite, hung from its pivot at dressing time.
struct Role {
    // Becomes the joint's object name and so the last part of the clip path: "LegFront" is
    // animated as "Body/LegFront".
    const char* name;
    Vec2 at;      // joint, from the rig (feet at the origin, facing left)
    float depth;  // drawn back to front: larger is farther
    Vec2 capsule;
    bool horizontal;
};
// Back to front as the rig lists them; renderer index in ZombieBase::sr order.
constexpr Role kRoles[6] = {
    {"Head", {-0.06f, 1.3f}, 0.004f, {0.9f, 0.9f}, false},
    {"Torso", {0, 0.54f}, 0.006f, {0.62f, 0.8f}, false},
    {"ArmFront", {-0.14f, 1.14f}, 0.0f, {0.75f, 0.3f}, true},
    {"ArmBack", {0.06f, 1.2f}, 0.009f, {0.75f, 0.3f}, true},
    {"LegFront", {-0.08f, 0.54f}, 0.005f, {0.34f, 0.6f}, false},
    {"LegBack", {0.08f, 0.54f}, 0.007f, {0.34f, 0.6f}, false},
};

GameObject* Node(Scene& s, GameObject* parent, const char* name, Vec2 at, float z, int layer) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = {at.x, at.y, z};
    o->layer = layer;
    return o;
}

// The sprite gets an object of its own below the joint, so it can be shifted to its pivot without
// disturbing the joint that the clips rotate.
SpriteRenderer* SpriteOn(Scene& s, GameObject* joint, const char* name) {
    GameObject* o = s.CreateObject(name, joint);
    return o->AddComponent<SpriteRenderer>();
}

void Keys(Clip& clip, const std::string& path, P property,
          std::initializer_list<std::pair<float, float>> keys) {
    for (const auto& [t, v] : keys) clip.Key(path, property, t, v);
}

// Walking until the attack trigger; the swing ends at the end of a swing after the stop.
std::shared_ptr<const AnimatorController> WalkAndAttack(std::shared_ptr<Clip> walk,
                                                        std::shared_ptr<Clip> attackClip,
                                                        const std::string& attack,
                                                        const std::string& stop) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", std::move(walk));
    c->AddState("Attack", std::move(attackClip));
    c->AddTransition("Walk", "Attack").OnTrigger(attack);
    // Both conditions must hold: a stop that comes 0.3 s into a 0.7 s swing lets the arm finish
    // before the zombie walks on.
    c->AddTransition("Attack", "Walk").OnTrigger(stop).AtExit(1);
    return c;
}

}  // namespace

// The pivot is a fraction of the sprite's size. A 1 by 2 sprite with pivot (0.5, 0) has its centre
// at (0, 1) from it; a null sprite gives (0, 0).
Vec2 ZombieLook::CentreFromPivot(const Sprite* sp) {
    if (!sp) return {};
    const Vec2 size = sp->worldSize();
    return {(0.5f - sp->pivot.x) * size.x, (0.5f - sp->pivot.y) * size.y};
}

// `k` scales both the joint's place and its size, which keeps the parts joined: with k = 1.25 the
// head moves from (-0.06, 1.3) to (-0.075, 1.625). Depths stay as they are, so the drawing order
// does not depend on `k`.
void ZombieLook::BuildFigure(Scene& s, GameObject* root, ZombieBase& z, float k) {
    GameObject* bodyNode = Node(s, root, "Body", {0, 0}, 0, layers::kParts);
    for (int i = 0; i < 6; ++i) {
        const Role& r = kRoles[i];
        const bool isHead = i == 0;
        GameObject* joint =
            Node(s, bodyNode, r.name, r.at * k, r.depth, isHead ? layers::kEnemy : layers::kParts);
        if (k != 1) joint->transform.localScale = {k, k, 1};
        SpriteRenderer* sr = SpriteOn(s, joint, "Sprite");
        z.looseParts.push_back({joint, r.capsule, r.horizontal});
        // Pushed in kRoles order, so sr[i] and kRoles[i] are the same part. The tint below relies
        // on it: 3 is ArmBack and 5 is LegBack.
        z.sr.emplace_back(sr);
        if (isHead) {
            z.head = joint;
            // Eyes and mouth are children of the head joint, so they follow its nod and its scale.
            // Their negative depths put them in front of the head, the eyes foremost.
            GameObject* eyes = Node(s, joint, "Eyes", {-0.23f, 0.48f}, -0.002f, layers::kParts);
            z.eyes = eyes;
            z.eyesSR = eyes->AddComponent<SpriteRenderer>();
            GameObject* mouth = Node(s, joint, "Mouth", {-0.19f, 0.22f}, -0.001f, layers::kParts);
            z.mouth = mouth;
            z.mouthSR = mouth->AddComponent<SpriteRenderer>();
        }
    }
    // The far limbs a shade darker, as after a tint.
    for (int i : {3, 5}) z.sr[i]->color = Color{0.92f, 0.92f, 0.92f, 1};
    z.enemyEyes = Resources::LoadAllSprites("Zombies/ZombieEyes");
    z.enemyMouth = Resources::LoadAllSprites("Zombies/ZombieMouths");
    // A second animator, apart from the one that walks and attacks, so a hit can play without
    // breaking off the stride or swing.
    z.hitAnim = bodyNode->AddComponent<Animator>(Flinch());
}

// This body is a single picture without limb joints, so it adds no loose parts and sets neither
// head nor eyes. Its clips move "Body" as a whole. Without any loaded parts the torso keeps a null
// sprite.
void ZombieLook::BuildJumper(Scene& s, GameObject* root, Boss& b) {
    GameObject* bodyNode = Node(s, root, "Body", {0, 0}, 0, layers::kParts);
    const auto parts = Resources::LoadAllSprites("Zombies/BossParts");
    const Sprite* look = parts.empty() ? nullptr : parts[0];
    GameObject* torso = Node(s, bodyNode, "Torso", {0, 0}, 0.005f, layers::kParts);
    SpriteRenderer* sr = SpriteOn(s, torso, "Sprite");
    sr->sprite = look;
    b.sr.emplace_back(sr);
    // The face sits where the body's art leaves room for it.
    GameObject* mouth = Node(s, bodyNode, "Mouth", {-0.3f, 0.94f}, 0, layers::kParts);
    b.mouth = mouth;
    b.mouthSR = mouth->AddComponent<SpriteRenderer>();
    b.whiteSr.emplace_back(b.mouthSR);
    b.hitAnim = bodyNode->AddComponent<Animator>(Flinch());
}

void ZombieLook::AddStomach(Scene& s, Boss& b) {
    const auto parts = Resources::LoadAllSprites("Zombies/BossParts");
    GameObject* torso = b.gameObject->Find("Body/Torso");
    // Without a torso or a second picture nothing is made and b.stomach stays as it was.
    if (!torso || parts.size() < 2) return;
    // The torso lies at 0.006, so the stomach ends up at 0.0055: in front of the torso but still
    // behind the front leg at 0.005.
    GameObject* o = Node(s, torso, "Stomach", {-0.05f, 0.32f}, -0.0005f, layers::kParts);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = parts[1];
    o->transform.localScale = {0.55f, 0.55f, 1};
    b.stomach = sr;
}

void ZombieLook::DressShield(Scene& s, GameObject* shield, Boss& b) {
    const auto parts = Resources::LoadAllSprites("Zombies/BossParts");
    // The picture is scaled on its own child, which leaves the shield object and its collider at
    // their size.
    GameObject* o = Node(s, shield, "Sprite", {0, 0}, -0.01f, layers::kEnemy);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = parts.size() > 2 ? parts[2] : nullptr;
    o->transform.localScale = {1.05f, 1.05f, 1};
    b.whiteSr.emplace_back(sr);
}

// Both clips loop, so each moving track ends on the value it began with; otherwise the part would
// jump at the seam.
std::shared_ptr<const AnimatorController> ZombieLook::Moves(const std::string& attack,
                                                            const std::string& stop) {
    auto walk = std::make_shared<Clip>("Walk", 0.9f, true);
    Keys(*walk, "Body/LegFront", P::Rotation, {{0, 18}, {0.45f, -18}, {0.9f, 18}});
    Keys(*walk, "Body/LegBack", P::Rotation, {{0, -18}, {0.45f, 18}, {0.9f, -18}});
    // Arms held out in front, swaying.
    Keys(*walk, "Body/ArmFront", P::Rotation, {{0, -6}, {0.45f, 4}, {0.9f, -6}});
    Keys(*walk, "Body/ArmBack", P::Rotation, {{0, 4}, {0.45f, -6}, {0.9f, 4}});
    // Two bobs per stride: the body is highest at 0.225 and 0.675 s, when the legs pass each
    // other, and lowest when they are spread.
    Keys(*walk, "Body", P::PositionY,
         {{0, 0}, {0.225f, 0.04f}, {0.45f, 0}, {0.675f, 0.04f}, {0.9f, 0}});
    walk->ColliderAt("Hand", 0, false);
    // Wind up, strike down (the hand hurts), come back; repeated while it stands in reach.
    auto swing = std::make_shared<Clip>("Attack", 0.7f, true);
    Keys(*swing, "Body/ArmFront", P::Rotation, {{0, -6}, {0.28f, -75}, {0.4f, 30}, {0.7f, -6}});
    Keys(*swing, "Body/ArmBack", P::Rotation, {{0, 4}, {0.32f, -60}, {0.46f, 25}, {0.7f, 4}});
    // A single key holds its value for the whole clip, so the stance is the same wherever in the
    // stride the attack began.
    Keys(*swing, "Body/LegFront", P::Rotation, {{0, 6}});
    Keys(*swing, "Body/LegBack", P::Rotation, {{0, -6}});
    Keys(*swing, "Body", P::PositionY, {{0, 0}});
    Keys(*swing, "Body/Head", P::Rotation, {{0, 0}, {0.3f, -8}, {0.42f, 10}, {0.7f, 0}});
    // The hand hurts for 0.14 s of each 0.7 s swing, exactly while the back arm comes down from
    // -60 to 25. Change these times together with the arm keys.
    swing->ColliderAt("Hand", 0, false)
        .ColliderAt("Hand", 0.32f, true)
        .ColliderAt("Hand", 0.46f, false);
    return WalkAndAttack(walk, swing, attack, stop);
}

std::shared_ptr<const AnimatorController> ZombieLook::JumperMoves() {
    auto walk = std::make_shared<Clip>("Walk", 0.8f, true);
    Keys(*walk, "Body", P::ScaleY, {{0, 1}, {0.4f, 0.95f}, {0.8f, 1}});
    // Each of the two clips also keys what only the other one moves: this clears the lean of the
    // bite, and the ScaleY key in the bite clears the squash of the walk.
    Keys(*walk, "Body", P::Rotation, {{0, 0}});
    walk->ColliderAt("Hand", 0, false);
    // A lunge: leans forward and bites.
    auto bite = std::make_shared<Clip>("Attack", 0.6f, true);
    Keys(*bite, "Body", P::Rotation, {{0, 0}, {0.25f, -6}, {0.35f, 14}, {0.6f, 0}});
    Keys(*bite, "Body", P::ScaleY, {{0, 1}});
    bite->ColliderAt("Hand", 0, false)
        .ColliderAt("Hand", 0.27f, true)
        .ColliderAt("Hand", 0.42f, false);
    return WalkAndAttack(walk, bite, "Attack", "StopA");
}

std::shared_ptr<const AnimatorController> ZombieLook::Flinch() {
    // Built on the first call and then shared, since every figure asks for it; the controller is
    // const, so no user can change it for the others.
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto flinch = std::make_shared<Clip>("Hit", 0.18f, false);
        Keys(*flinch, "", P::ScaleX, {{0, 1}, {0.06f, 0.9f}, {0.18f, 1}});
        Keys(*flinch, "", P::ScaleY, {{0, 1}, {0.06f, 1.06f}, {0.18f, 1}});
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Still", nullptr);
        c->AddState("Hit", flinch);
        // CanRestart lets a new hit begin the squash again while the last one is still playing.
        c->AddTransition("", "Hit").OnTrigger("Hit").CanRestart();
        c->AddTransition("Hit", "Still").AtExit(1);
        return c;
    }();
    return shared;
}

}  // namespace grim
