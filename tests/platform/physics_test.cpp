#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_world.hpp"
#include "platform/core/time.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

// Counts what reaches its object.
class Events : public Component {
public:
    int triggerEnter = 0, triggerExit = 0, contactEnter = 0, contactExit = 0, touched = 0;
    std::vector<std::string> with;
    void OnTriggerEnter2D(Collider2D* o) override {
        ++triggerEnter;
        with.push_back(o->gameObject->name);
    }
    void OnTriggerExit2D(Collider2D*) override { ++triggerExit; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++contactEnter;
        with.push_back(c.gameObject->name);
    }
    void OnCollisionExit2D(const Collision2D&) override { ++contactExit; }
    void OnMouseDown() override { ++touched; }
};

class Physics : public test::Headless {
protected:
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger,
                    BodyType* body = nullptr, GameObject* parent = nullptr) {
        GameObject* o = scene().CreateObject(name, parent);
        o->transform.SetPosition(at);
        if (body) o->AddComponent<Rigidbody2D>(*body);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        o->AddComponent<Events>();
        return o;
    }
    GameObject* Ground() { return Box("ground", {0, -0.5f}, {40, 1}, false); }
    static Events& Ev(GameObject* o) { return *o->GetComponent<Events>(); }
    BodyType dyn = BodyType::Dynamic, kin = BodyType::Kinematic;
};

TEST_F(Physics, TriggerReportsEnterAndExitOncePerPairAndAgainAfterReEnabling) {
    GameObject* zone = Box("zone", {0, 3}, {4, 2}, true);
    GameObject* ball = Box("ball", {0, 8}, {0.5f, 0.5f}, false, &dyn);
    Seconds(3);  // falls through the zone
    EXPECT_EQ(Ev(zone).triggerEnter, 1);
    EXPECT_EQ(Ev(zone).triggerExit, 1);
    EXPECT_EQ(Ev(ball).triggerEnter, 1);  // both sides hear of it

    // A body resting inside: switching the trigger off reports the exit, on again the enter.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    ball->transform.SetPosition(Vec2{0, 3});
    Seconds(1);
    EXPECT_EQ(Ev(zone).triggerEnter, 2);
    Seconds(2);  // sleeping inside changes nothing
    EXPECT_EQ(Ev(zone).triggerEnter, 2);
    zone->GetComponent<BoxCollider2D>()->enabled = false;
    Steps(1);
    EXPECT_EQ(Ev(zone).triggerExit, 2);
    zone->GetComponent<BoxCollider2D>()->enabled = true;
    Steps(2);
    EXPECT_EQ(Ev(zone).triggerEnter, 3);
    EXPECT_EQ(Ev(zone).triggerExit, 2);
}

TEST_F(Physics, AForceActsOverOneStep) {
    GameObject* o = Box("body", {0, 0}, {1, 1}, false, &dyn);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(1);
    Steps(1);
    rb->AddForce({0, 400});
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, 8.0f, 1e-4);
    Steps(3);  // no force any more
    EXPECT_NEAR(rb->velocity().y, 8.0f, 1e-4);
    rb->AddForce({0, -8}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4);
    rb->SetAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3);
}

TEST_F(Physics, KinematicSwitchAndDirectMoves) {
    Ground();
    GameObject* o = Box("body", {0, 5}, {1, 1}, false, &dyn);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetKinematic(true);
    Seconds(1);
    EXPECT_NEAR(o->transform.position().y, 5, 1e-4);  // kinematic: no gravity
    o->transform.SetPosition(Vec2{3, 7});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 3, 1e-4);
    rb->SetKinematic(false);
    Seconds(3);
    EXPECT_NEAR(o->transform.position().y, 0.5f, 0.05f);  // landed on the ground
}

// The pairs the battle depends on, each with one non-dynamic side.
TEST_F(Physics, PairsTheGameNeedsReport) {
    Ground();
    // Static range box and a walking zombie.
    GameObject* range = Box("range", {5, 1}, {2, 2}, true);
    GameObject* zombie = Box("zombie", {0, 1}, {0.8f, 1.6f}, false, &dyn);
    zombie->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
    // The zombie's attack hand: a child trigger that reports to its own object.
    GameObject* hand = Box("hand", {0.6f, 1}, {0.3f, 0.3f}, true, nullptr, zombie);
    GameObject* fence = Box("fence", {8, 1}, {0.3f, 2}, false);
    for (int i = 0; i < 250; ++i) {
        zombie->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
        Steps(1);
    }
    // Triggers meet triggers too: the range box sees the zombie and its hand.
    EXPECT_EQ(Ev(range).with, (std::vector<std::string>{"hand", "zombie"}));
    EXPECT_EQ(Ev(hand).with, (std::vector<std::string>{"range", "fence"}));
    EXPECT_GE(Ev(fence).triggerEnter, 1);
    EXPECT_EQ(Ev(zombie).triggerEnter, 1);  // the range box, not the hand's
    EXPECT_EQ(Ev(zombie).contactEnter, 2);  // ground and fence
    // A kinematic nail meets a dynamic body; static and kinematic never meet.
    const Vec2 at = zombie->transform.position().xy() + Vec2{-0.2f, 0};
    GameObject* nail = Box("nail", at, {0.2f, 0.2f}, true, &kin);
    GameObject* still = Box("still", at + Vec2{0, -0.7f}, {0.2f, 0.2f}, true);
    Steps(2);
    EXPECT_EQ(Ev(nail).with, (std::vector<std::string>{"zombie"}));
    // The static one overlaps the static ground as well, but only the zombie reports.
    EXPECT_EQ(Ev(still).with, (std::vector<std::string>{"zombie"}));
}

TEST_F(Physics, CapsuleOfSeveralShapesReportsOnce) {
    Ground();
    GameObject* o = scene().CreateObject("capsule");
    o->transform.SetPosition(Vec2{0, 3});
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CapsuleCollider2D>()->size = {2, 0.5f};
    auto* ev = o->AddComponent<Events>();
    Seconds(2);
    EXPECT_EQ(ev->contactEnter, 1);
    EXPECT_EQ(ev->contactExit, 0);
}

TEST_F(Physics, LayerMatrixAndQueriesWithMasks) {
    GameObject* ground = Ground();
    ground->layer = 8;
    GameObject* ghost = Box("ghost", {-3, 2}, {1, 1}, false, &dyn);
    ghost->layer = 9;
    GameObject* solid = Box("solid", {3, 2}, {1, 1}, false, &dyn);
    solid->layer = 10;
    scene().physics().SetLayerCollision(8, 9, false);
    Seconds(2);
    EXPECT_LT(ghost->transform.position().y, -3);  // fell through
    EXPECT_NEAR(solid->transform.position().y, 0.5f, 0.05f);
    auto* solidCol = solid->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(solidCol->IsTouchingLayers(1u << 8));
    EXPECT_FALSE(solidCol->IsTouchingLayers(1u << 9));

    PhysicsWorld& pw = scene().physics();
    EXPECT_EQ(pw.OverlapCircle({3, 0.5f}, 0.2f, 1u << 10), solidCol);
    EXPECT_EQ(pw.OverlapCircle({3, 0.5f}, 0.2f, 1u << 9), nullptr);
    EXPECT_EQ(pw.OverlapCircleAll({3, 0}, 0.3f).size(), 2u);  // ground and solid
    // A collider made this frame is found at once.
    GameObject* fresh = Box("fresh", {20, 20}, {1, 1}, true);
    EXPECT_EQ(pw.OverlapCircle({20, 20}, 0.1f), fresh->GetComponent<BoxCollider2D>());
}

// Box2D filters pairs by category and mask bits while 16 layers or fewer carry shapes, and
// through the matrix callback beyond: either way boxes land on the ground or fall through it
// as the matrix says, whenever the layer first shows up, the matrix changes or a box
// changes layer.
TEST_F(Physics, PairsFollowTheLayerMatrixWithFewAndWithManyLayers) {
    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "17 or more layers" : "a few layers");
        if (many) {  // a fresh world
            TearDown();
            SetUp();
        }
        PhysicsWorld& pw = scene().physics();
        if (many)
            for (int l = 10; l < 27; ++l) Box("far" + std::to_string(l), {100.0f + l * 3, 100}, {1, 1}, false)->layer = l;
        GameObject* ground = Ground();
        ground->layer = 3;
        pw.SetLayerCollision(3, 5, false);
        pw.SetLayerCollision(3, 28, false);  // a layer no shape has yet
        struct Case {
            const char* name;
            int layer;
            bool lands;
        };
        const Case cases[] = {
            {"off by the matrix", 5, false},  {"on by default", 6, true},
            {"switched off later", 7, false}, {"off, layer new later", 28, false},
            {"on, layer new later", 29, true}, {"changes layer", 6, false},
            {"outside the matrix", 40, false},
        };
        std::vector<GameObject*> boxes;
        for (size_t i = 0; i < std::size(cases); ++i) {
            boxes.push_back(Box(cases[i].name, {-12.0f + static_cast<float>(i) * 3, 2}, {1, 1}, false, &dyn));
            // The late layers come after a few steps, when the others' shapes exist.
            if (cases[i].layer < 28) boxes.back()->layer = cases[i].layer;
        }
        Steps(5);
        boxes[3]->layer = 28;
        boxes[4]->layer = 29;
        boxes[6]->layer = 40;
        pw.SetLayerCollision(3, 7, false);
        Seconds(1);
        boxes[5]->layer = 5;  // was resting on the ground
        Seconds(1.5);
        EXPECT_EQ(pw.filtersByCallback(), many);
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            const float y = boxes[i]->transform.position().y;
            if (cases[i].lands)
                EXPECT_NEAR(y, 0.5f, 0.05f);
            else
                EXPECT_LT(y, -2);
        }
    }
}

TEST_F(Physics, ATouchReachesTheTopmostColliderOnly) {
    GameObject* back = Box("back", {0, 0}, {2, 2}, true);
    GameObject* front = Box("front", {0, 0}, {1, 1}, false);
    front->transform.localPosition.z = -1;
    engine().TouchWorld({0.2f, 0.2f});
    Frames(1);
    EXPECT_EQ(Ev(front).touched, 1);
    EXPECT_EQ(Ev(back).touched, 0);
    engine().TouchWorld({0.8f, 0.8f});  // outside the front box
    engine().TouchWorld({5, 5});         // nothing there
    Frames(1);
    EXPECT_EQ(Ev(back).touched, 1);
    EXPECT_EQ(Ev(front).touched, 1);
}

TEST_F(Physics, DisabledAndRemovedCollidersLeaveTheWorld) {
    GameObject* zone = Box("zone", {0, 0}, {2, 2}, true);
    GameObject* body = Box("body", {0, 0}, {0.5f, 0.5f}, false, &dyn);
    body->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(1);
    EXPECT_EQ(Ev(zone).triggerEnter, 1);
    body->SetActive(false);
    Steps(1);
    EXPECT_EQ(Ev(zone).triggerExit, 1);
    body->SetActive(true);
    Steps(1);
    EXPECT_EQ(Ev(zone).triggerEnter, 2);
    scene().Destroy(body);
    Steps(2);
    EXPECT_EQ(scene().physics().bodyCount(), 1u);  // only the zone's static body
    EXPECT_EQ(scene().physics().OverlapPointAll({0, 0}).size(), 1u);
}

// Turning round (a negative horizontal scale) keeps the shapes and their pairs; resizing a
// collider at run time takes effect at the next step.
TEST_F(Physics, MirroringKeepsPairsAndResizingRebuilds) {
    GameObject* zone = Box("zone", {0, 0}, {4, 4}, true);
    GameObject* body = Box("body", {0, 0}, {0.5f, 0.5f}, false, &dyn);
    body->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(1);
    ASSERT_EQ(Ev(zone).triggerEnter, 1);
    for (int i = 0; i < 4; ++i) {
        body->transform.localScale.x = -body->transform.localScale.x;
        Steps(1);
    }
    EXPECT_EQ(Ev(zone).triggerEnter, 1);
    EXPECT_EQ(Ev(zone).triggerExit, 0);

    auto* box = zone->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->OverlapPoint({1.5f, 0}));
    box->size = {1, 1};
    Steps(1);
    EXPECT_FALSE(box->OverlapPoint({1.5f, 0}));
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0}));
}

// A collider moved under another object's body joins that body at the next step, even when
// another physics world has synced in between.
// The step leaves colliders whose inputs stayed the same alone; any change to what a shape
// is built from must still reach it at the next step: on a body or on its own, on the
// collider's object or anywhere above it.
TEST_F(Physics, ShapesFollowEveryChangeOfWhatTheyAreBuiltFrom) {
    struct Case {
        const char* what;
        bool onBody;
        std::function<void(GameObject* top, GameObject* mid, GameObject* leaf, BoxCollider2D* box)> change;
        Vec2 inside, outside;  // world points after the change
    };
    // The collider sits on `leaf`, under `mid`, under `top` (the body, when there is one),
    // 1 x 1 at (0, 0) before the change.
    const Case cases[] = {
        {"leaf moved", true, [](auto*, auto*, GameObject* l, auto*) { l->transform.localPosition.x = 3; }, {3, 0}, {0, 0}},
        {"middle moved", true, [](auto*, GameObject* m, auto*, auto*) { m->transform.localPosition.y = 2; }, {0, 2}, {0, 0}},
        {"middle turned", true, [](auto*, GameObject* m, GameObject* l, auto*) {
             l->transform.localPosition.x = 2;
             m->transform.localRotation = 90;
         }, {0, 2}, {2, 0}},
        {"body scaled", true, [](GameObject* t, auto*, auto*, auto*) { t->transform.localScale = {3, 3, 1}; }, {1.2f, 0}, {1.8f, 0}},
        {"resized", true, [](auto*, auto*, auto*, BoxCollider2D* b) { b->size = {4, 1}; }, {1.8f, 0}, {0, 0.8f}},
        {"offset", true, [](auto*, auto*, auto*, BoxCollider2D* b) { b->offset = {0, -2}; }, {0, -2}, {0, 0}},
        {"switched off", true, [](auto*, auto*, auto*, BoxCollider2D* b) { b->enabled = false; }, {}, {0, 0}},
        {"middle hidden", true, [](auto*, GameObject* m, auto*, auto*) { m->SetActive(false); }, {}, {0, 0}},
        {"on its own, top moved", false, [](GameObject* t, auto*, auto*, auto*) { t->transform.localPosition.x = -4; }, {-4, 0}, {0, 0}},
        {"on its own, middle scaled", false, [](auto*, GameObject* m, auto*, auto*) { m->transform.localScale = {0.2f, 0.2f, 1}; }, {0.05f, 0}, {0.3f, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* top = scene().CreateObject(std::string("top ") + k.what);
        top->transform.SetPosition(Vec2{0, 0});
        if (k.onBody) top->AddComponent<Rigidbody2D>(BodyType::Kinematic);
        GameObject* mid = scene().CreateObject("mid", top);
        GameObject* leaf = scene().CreateObject("leaf", mid);
        auto* box = leaf->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        Steps(3);
        ASSERT_TRUE(box->OverlapPoint({0, 0}));
        k.change(top, mid, leaf, box);
        Steps(1);
        if (k.inside.x != 0 || k.inside.y != 0) {
            EXPECT_TRUE(box->OverlapPoint(k.inside));
        }
        EXPECT_FALSE(box->OverlapPoint(k.outside));
        scene().Destroy(top);
        Steps(1);
    }
}

// A switched-off collider is left alone while it stays off, however far it moves; switched
// on again, its shapes stand where it is then, on a body or on its own.
TEST_F(Physics, AColliderMovedWhileOffComesBackWhereItIsNow) {
    for (const bool onBody : {true, false}) {
        SCOPED_TRACE(onBody ? "on a body" : "on its own");
        GameObject* top = scene().CreateObject("top");
        top->transform.SetPosition(Vec2{0, 0});
        if (onBody) top->AddComponent<Rigidbody2D>(BodyType::Kinematic);
        GameObject* leaf = scene().CreateObject("leaf", top);
        auto* box = leaf->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        Steps(2);
        ASSERT_TRUE(box->OverlapPoint({0, 0}));
        box->enabled = false;
        Steps(1);
        EXPECT_FALSE(box->live());
        for (int i = 1; i <= 3; ++i) {
            leaf->transform.localPosition.x = static_cast<float>(i);
            leaf->transform.localRotation = 30.0f * static_cast<float>(i);
            Steps(1);
            EXPECT_FALSE(box->live());
        }
        leaf->transform.localRotation = 0;
        box->enabled = true;
        Steps(1);
        EXPECT_TRUE(box->OverlapPoint({3, 0}));
        EXPECT_FALSE(box->OverlapPoint({0, 0}));
        scene().Destroy(top);
        Steps(1);
    }
}

TEST_F(Physics, ReparentingHandsAColliderToTheNewBodyWhateverOtherWorldsDo) {
    GameObject* holder = Box("holder", {0, 0}, {1, 1}, false, &kin);
    GameObject* loose = Box("loose", {5, 0}, {1, 1}, false);
    auto* col = loose->GetComponent<BoxCollider2D>();
    Steps(1);
    ASSERT_EQ(col->attachedRigidbody(), nullptr);
    loose->SetParent(holder, true);
    PhysicsWorld elsewhere;
    elsewhere.Sync();
    Steps(1);
    EXPECT_EQ(col->attachedRigidbody(), holder->GetComponent<Rigidbody2D>());
}

}  // namespace
}  // namespace grim
