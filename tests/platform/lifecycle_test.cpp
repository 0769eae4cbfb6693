/*
 * Checks when component hooks run and how scenes create, find, move, remove and reload objects,
 * using a headless engine. Small probe components append strings to one shared list; the tests
 * build objects, advance a set number of frames and compare the list exactly, so a missing,
 * repeated or misplaced call fails. The list is often cleared between set-up and the part under
 * test, so that a comparison covers only the calls after that point. Several checks need a frame
 * run first, because removals and LoadScene are deferred.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/physics_world.hpp"
#include "platform/core/time.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

std::vector<std::string> calls;

// Records every lifecycle call with its name.
class Probe : public Component {
public:
    explicit Probe(std::string n) : n_(std::move(n)) {}
    void Awake() override { calls.push_back(n_ + ".Awake"); }
    void Start() override { calls.push_back(n_ + ".Start"); }
    void FixedUpdate() override {
        // Step and frame entries are off by default, so a test that runs several frames can still
        // compare the list exactly.
        if (logSteps) calls.push_back(n_ + ".FixedUpdate");
    }
    void Update() override {
        if (logFrames) calls.push_back(n_ + ".Update");
        if (spawnOnUpdate) {
            // Cleared before spawning, so one request makes one object; otherwise a second frame
            // would add another "late".
            spawnOnUpdate = false;
            scene().CreateObject("late")->AddComponent<Probe>("late")->logFrames = true;
        }
    }
    void OnDestroy() override { calls.push_back(n_ + ".OnDestroy"); }
    bool logSteps = false, logFrames = false, spawnOnUpdate = false;

private:
    std::string n_;
};

class Lifecycle : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // The list is a global that outlives each test, so leftovers would break the exact
        // comparisons.
        calls.clear();
    }
};

TEST_F(Lifecycle, AwakeWaitsForTheWholeTemplateAndStartPrecedesTheFirstStep) {
    Template t{"pair", [](Scene& s) {
                   GameObject* root = s.CreateObject("root");
                   root->AddComponent<Probe>("a");
                   // Awake of "a" must not run before "b" exists.
                   EXPECT_TRUE(calls.empty());
                   s.CreateObject("child", root)->AddComponent<Probe>("b");
                   return root;
               }};
    GameObject* obj = scene().Instantiate(t, Vec2{1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake"}));
    EXPECT_EQ(obj->transform.position(), (Vec3{1, 2, 0}));
    // Only "a" logs steps and frames. "b" therefore shows up below with Awake and Start alone,
    // which keeps the expected list short.
    obj->GetComponent<Probe>()->logSteps = true;
    obj->GetComponent<Probe>()->logFrames = true;
    Frames(1);
    // Both Starts come before the first FixedUpdate, so starting is finished for the whole
    // template before stepping begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start",
                                               "a.FixedUpdate", "a.Update"}));
}

// Components with only some of the hooks, one inheriting its hook from a base class.
class OnlyLate : public Component {
public:
    explicit OnlyLate(std::string n) : n_(std::move(n)) {}
    void LateUpdate() override { calls.push_back(n_ + ".LateUpdate"); }
    std::string n_;
};
class LateByInheritance : public OnlyLate {
public:
    using OnlyLate::OnlyLate;
};
class NoHooks : public Component {};

TEST_F(Lifecycle, EachHookReachesTheComponentsThatHaveItInCreationOrder) {
    EXPECT_EQ(Component::HooksOf<NoHooks>(), 0);
    // The class declares no hook itself, so the mask has to be worked out from the inherited
    // override.
    EXPECT_EQ(Component::HooksOf<LateByInheritance>(), Component::kLateUpdate);
    // Probe also overrides Awake, Start and OnDestroy, yet the mask holds only its two repeating
    // hooks.
    EXPECT_EQ(Component::HooksOf<Probe>(), Component::kFixedUpdate | Component::kUpdate);
    GameObject* a = scene().CreateObject("a");
    a->AddComponent<NoHooks>();
    a->AddComponent<OnlyLate>("a1");
    auto* p = scene().CreateObject("b")->AddComponent<Probe>("b");
    p->logSteps = p->logFrames = true;
    GameObject* c = scene().CreateObject("c");
    c->AddComponent<LateByInheritance>("c1");
    a->AddComponent<OnlyLate>("a2");  // added later: called after c1
    // This frame uses up the one-time Awake and Start calls; the next one, after the clear, shows
    // just the repeating hooks.
    Frames(1);
    calls.clear();
    Frames(1);
    // Each phase finishes before the next, so b.Update precedes a1.LateUpdate though a1 was made
    // first. Within a phase the order is that of adding components, not objects: a2 sits on the
    // first object but follows c1.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.FixedUpdate", "b.Update", "a1.LateUpdate",
                                               "c1.LateUpdate", "a2.LateUpdate"}));
    // A removed one drops out of its list; the others keep their order.
    scene().Destroy(c);
    // Destroy is deferred, so a frame has to pass before c1 is out of the list. The variable c is
    // then reused for a new object.
    Frames(1);
    calls.clear();
    c = scene().CreateObject("d");
    c->AddComponent<OnlyLate>("d1");
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.FixedUpdate", "b.Update", "a1.LateUpdate",
                                               "a2.LateUpdate", "d1.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    auto* p = scene().CreateObject("spawner")->AddComponent<Probe>("s");
    p->spawnOnUpdate = true;
    Frames(2);
    // Two frames give a single late.Update: the spawned component gets its first update in the
    // second frame, after its Start. Updating in the spawning frame too would give two entries.
    const std::vector<std::string> want{"s.Awake", "s.Start", "late.Awake", "late.Start",
                                        "late.Update"};
    EXPECT_EQ(calls, want);
}

TEST_F(Lifecycle, InactiveObjectsAreWokenWhenActivatedAndGetNoUpdates) {
    GameObject* o = scene().CreateObject("sleeper");
    // Switched off before the probe is added, so that even Awake is held back until activation.
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>("z");
    p->logFrames = true;
    Frames(3);
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"z.Awake", "z.Start", "z.Update"}));
    calls.clear();
    p->enabled = false;
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

// Awoken, then hidden or switched off before the first frame: Start waits for the object to
// be shown again or the component switched on, however many frames pass and whatever else
// comes and goes meanwhile; those that wait start in the order they were made.
TEST_F(Lifecycle, StartWaitsForAHiddenObjectOrASwitchedOffComponent) {
    GameObject* hidden = scene().CreateObject("hidden");
    hidden->AddComponent<Probe>("h");
    GameObject* both = scene().CreateObject("both");
    both->AddComponent<Probe>("b");
    auto* off = scene().CreateObject("off")->AddComponent<Probe>("o");
    GameObject* gone = scene().CreateObject("gone");
    gone->AddComponent<Probe>("g");
    hidden->SetActive(false);
    both->SetActive(false);
    gone->SetActive(false);
    off->enabled = false;
    // Drops the Awake entries, leaving the list to show only what happens while the probes wait.
    calls.clear();
    Frames(3);
    scene().Destroy(gone);
    scene().CreateObject("other")->SetActive(false);
    Frames(2);
    // OnDestroy runs for a component that was awoken, even though its Start never did.
    EXPECT_EQ(calls, (std::vector<std::string>{"g.OnDestroy"}));  // never started
    calls.clear();
    off->enabled = true;
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"o.Start"}));
    calls.clear();
    // Shown in the reverse of creation order on purpose: "h" must still start before "b", which
    // shows that activation order does not decide.
    both->SetActive(true);
    hidden->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Start", "b.Start"}));
    calls.clear();
    Frames(2);
    EXPECT_TRUE(calls.empty());  // each started once
}

TEST_F(Lifecycle, RemovalIsDeferredAndWeakHandlesEmptyAfterIt) {
    GameObject* parent = scene().CreateObject("parent");
    GameObject* child = scene().CreateObject("child", parent);
    child->AddComponent<Probe>("c");
    Weak<GameObject> wp(parent), wc(child);
    // Destroying the parent must take the child and its component along, so a handle is kept on
    // each level.
    Weak<Probe> wprobe(child->GetComponent<Probe>());

    scene().Destroy(parent);
    // Still there until the end of the step or frame.
    EXPECT_TRUE(wp);
    EXPECT_TRUE(wc);
    EXPECT_EQ(scene().Find("parent"), nullptr);  // but no longer found
    Frames(1);
    EXPECT_FALSE(wp);
    EXPECT_FALSE(wc);
    EXPECT_FALSE(wprobe);
    // Only the last entry is compared, since the probe's earlier calls are in the list as well.
    EXPECT_EQ(calls.back(), "c.OnDestroy");
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(Lifecycle, DelayedRemovalCountsGameTime) {
    Weak<GameObject> w(scene().CreateObject("temp"));
    scene().Destroy(w.get(), 0.5f);
    // Brackets the 0.5 s delay: still present after 0.48 s, gone after 0.52 s.
    Seconds(0.48);
    EXPECT_TRUE(w);
    Seconds(0.04);
    EXPECT_FALSE(w);
}

TEST_F(Lifecycle, FindByTagInListingOrderSkipsInactiveAndRemoved) {
    GameObject* a = scene().CreateObject("a");
    GameObject* b = scene().CreateObject("b");
    GameObject* c = scene().CreateObject("c");
    for (auto* o : {a, b, c}) o->tag = "Enemy";
    b->SetActive(false);
    EXPECT_EQ(scene().FindWithTag("Enemy"), a);
    scene().Destroy(a);
    // No frame has run since Destroy, so "a" is left out while its removal is still pending; "b"
    // is left out as inactive.
    EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{c}));
    EXPECT_EQ(scene().FindWithTag("Boss"), nullptr);
}

TEST_F(Lifecycle, ChildLookupByPathAndTransformsCompose) {
    GameObject* root = scene().CreateObject("Canvas");
    GameObject* panel = scene().CreateObject("Panel", root);
    GameObject* button = scene().CreateObject("Buy", panel);
    EXPECT_EQ(root->Find("Panel/Buy"), button);
    // A scene path starts with the root object's name, while a path given to an object starts
    // below it.
    EXPECT_EQ(scene().Find("Canvas/Panel/Buy"), button);
    EXPECT_EQ(root->Find("Panel/Sell"), nullptr);

    root->transform.localPosition = {10, 0, 0};
    root->transform.localRotation = 90;
    root->transform.localScale = {2, 2, 1};
    panel->transform.localPosition = {1, 0, 0};
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (10, 0) to (10, 2).
    const Vec3 p = panel->transform.position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_FLOAT_EQ(panel->transform.rotation(), 90);
    // The inverse path: (10, -4) less (10, 0) is (0, -4), turned back by 90 degrees is (-4, 0),
    // and halved is (-2, 0).
    panel->transform.SetPosition(Vec2{10, -4});
    EXPECT_NEAR(panel->transform.localPosition.x, -2, 1e-5);
    EXPECT_NEAR(panel->transform.localPosition.y, 0, 1e-5);
    // Re-parenting keeps the world pose.
    button->transform.localPosition = {1, 1, 0};
    const Vec3 before = button->transform.position();
    button->SetParent(nullptr);
    EXPECT_NEAR(button->transform.position().x, before.x, 1e-4);
    EXPECT_NEAR(button->transform.position().y, before.y, 1e-4);
}

class Holder : public Component {
public:
    static GlobalInstance<Holder> instance;
    void Awake() override {
        // A later copy stops here, so only the holder that won the claim is made persistent.
        if (!ClaimInstance(instance)) return;
        scene().DontDestroyOnLoad(gameObject);
    }
};
GlobalInstance<Holder> Holder::instance;

class Director : public Component {
public:
    static GlobalInstance<Director> instance;
    // Takes the instance without a claim and is not kept across loads, so the handle has to turn
    // empty when its scene goes.
    void Awake() override { instance = this; }
};
GlobalInstance<Director> Director::instance;

TEST_F(Lifecycle, ScenesLoadByNameKeepPersistentObjectsAndForgetOldInstances) {
    // The instances are static and shared between tests, so both are emptied before the first
    // load.
    Holder::instance.reset();
    Director::instance.reset();
    Scene::Register("TestBattle", [](Scene& s) {
        s.CreateObject("holder")->AddComponent<Holder>();
        s.CreateObject("director")->AddComponent<Director>();
    });
    Scene::Register("TestMenu", [](Scene& s) { s.CreateObject("holder")->AddComponent<Holder>(); });
    engine().LoadSceneNow("TestBattle");
    // Kept to compare identity after the reload: the same address shows that the old holder stayed
    // and was not replaced.
    Holder* first = Holder::instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Director::instance);

    scene().LoadScene("TestMenu");
    EXPECT_EQ(scene().name(), "TestBattle");  // takes effect at the end of the frame
    Frames(1);
    EXPECT_EQ(scene().name(), "TestMenu");
    EXPECT_FALSE(Director::instance);       // the battle's director is gone
    EXPECT_EQ(Holder::instance.get(), first);  // the holder survived; the new copy removed itself
    // The duplicate's removal is deferred too, so one more frame passes before holders are
    // counted.
    Frames(1);
    int holders = 0;
    for (const auto& o : scene().objects()) holders += o->GetComponent<Holder>() != nullptr;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(scene().loadHistory(), (std::vector<std::string>{"TestBattle", "TestMenu"}));
}

// A developer view builds the battle with the battle's own builder, then adds to it.
TEST_F(Lifecycle, ASceneBuildsFromAnotherScenesBuilderUnderItsOwnName) {
    Holder::instance.reset();
    Scene::Register("TestBase", [](Scene& s) { s.CreateObject("holder")->AddComponent<Holder>(); });
    // Starts as true so that the later check fails unless the builder ran and BuildFrom returned
    // false for the unknown name.
    bool missing = true;
    Scene::Register("TestView", [&missing](Scene& s) {
        EXPECT_TRUE(s.BuildFrom("TestBase"));
        missing = s.BuildFrom("TestNoSuchScene");
        s.CreateObject("view");
    });
    engine().LoadSceneNow("TestView");
    EXPECT_FALSE(missing);
    // Borrowing a builder changes neither the scene's name nor its history entry; both stay
    // "TestView", not "TestBase".
    EXPECT_EQ(scene().name(), "TestView");
    EXPECT_EQ(scene().loadHistory().back(), "TestView");
    EXPECT_NE(scene().Find("view"), nullptr);
    ASSERT_TRUE(Holder::instance);  // the borrowed part was awoken with the rest
    EXPECT_EQ(Holder::instance->gameObject, scene().Find("holder"));
}

}  // namespace
}  // namespace grim
