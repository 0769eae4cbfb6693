// One physics step with 200 walking bodies, each carrying a trigger child: through our
// layer (transform sync, pair bookkeeping, notifications) and through bare Box2D with the
// same shapes. Prints both and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/system/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/core/time.hpp"

namespace {

// Shared by both benchmarks and by the printed summary, so the two worlds hold the same number of
// bodies.
constexpr int kBodies = 200;

// Fifty columns 2 apart, from x = -50 to 48; with StartY, body 120 lands in column 20, row 2, at
// (-10, 6).
float StartX(int i) { return -50.0f + static_cast<float>(i % 50) * 2.0f; }
float StartY(int i) { return 1.0f + static_cast<float>(i / 50) * 2.5f; }
// Even arguments walk right, odd ones left, so neighbours in a row move against each other and
// their contacts keep changing.
float Walk(int i) { return (i % 2 == 0) ? 1.5f : -1.5f; }

// Gives the layer's trigger notifications a receiver, so delivering them is part of the measured
// cost.
class Counter : public grim::Component {
public:
    int n = 0;
    void OnTriggerEnter2D(grim::Collider2D*) override { ++n; }
    void OnTriggerExit2D(grim::Collider2D*) override { ++n; }
};

void OurLayer(benchmark::State& state) {
    grim::Log::SetEcho(false);
    grim::Engine engine;
    grim::Scene& s = engine.scene();
    grim::GameObject* ground = s.CreateObject("ground");
    ground->transform.SetPosition(grim::Vec2{0, -0.5f});
    ground->AddComponent<grim::BoxCollider2D>()->size = {200, 1};
    std::vector<grim::Rigidbody2D*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        grim::GameObject* z = s.CreateObject("z");
        z->transform.SetPosition(grim::Vec2{StartX(i), StartY(i)});
        auto* rb = z->AddComponent<grim::Rigidbody2D>();
        rb->SetFreezeRotation(true);
        z->AddComponent<grim::BoxCollider2D>()->size = {0.8f, 1.6f};
        grim::GameObject* sense = s.CreateObject("sense", z);
        // The child has no Rigidbody2D of its own; its offset matches the circle's m_p in
        // BareBox2D.
        sense->transform.localPosition = {0.6f, 0, 0};
        auto* c = sense->AddComponent<grim::CircleCollider2D>();
        c->radius = 0.5f;
        c->isTrigger = true;
        sense->AddComponent<Counter>();
        bodies.push_back(rb);
    }
    grim::PhysicsWorld& pw = s.physics();
    // Two simulated seconds let the rows drop and settle before timing starts.
    for (int i = 0; i < 100; ++i) pw.Step(0.02f), pw.DispatchEvents();
    int i = 0;
    for (auto _ : state) {
        for (int b = 0; b < kBodies; ++b) {
            grim::Vec2 v = bodies[b]->velocity();
            // i / 100 is a whole-number division, so each body turns round every 100 steps (2 s).
            // Keeping v.y leaves falling to gravity.
            bodies[b]->SetVelocity({Walk(b + i / 100), v.y});
        }
        pw.Step(0.02f);
        // Inside the timed loop, since event delivery belongs to the layer's cost.
        pw.DispatchEvents();
        ++i;
    }
}

// Unlike Counter, this hears every contact, solid boxes as well as sensors.
class BareListener : public b2ContactListener {
public:
    int n = 0;
    void BeginContact(b2Contact*) override { ++n; }
    void EndContact(b2Contact*) override { ++n; }
};

void BareBox2D(benchmark::State& state) {
    b2World world({0, -9.81f});
    BareListener listener;
    world.SetContactListener(&listener);
    b2BodyDef gd;
    gd.position = {0, -0.5f};
    b2Body* ground = world.CreateBody(&gd);
    b2PolygonShape gbox;
    // SetAsBox takes half extents: this is the 200 x 1 ground of OurLayer, its top at y = 0.
    gbox.SetAsBox(100, 0.5f);
    ground->CreateFixture(&gbox, 0);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = {StartX(i), StartY(i)};
        bd.fixedRotation = true;
        b2Body* b = world.CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.8f);
        b->CreateFixture(&box, 1);
        b2CircleShape circle;
        circle.m_p = {0.6f, 0};
        circle.m_radius = 0.5f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        // Without density the sensor adds no mass, so the box alone sets the body's mass.
        fd.density = 0;
        b->CreateFixture(&fd);
        bodies.push_back(b);
    }
    // Same warm-up, step length and iteration counts as the layer, so the ratio compares equal
    // solver work.
    for (int i = 0; i < 100; ++i) world.Step(0.02f, grim::PhysicsWorld::kVelocityIterations, grim::PhysicsWorld::kPositionIterations);
    int i = 0;
    for (auto _ : state) {
        for (int b = 0; b < kBodies; ++b) {
            b2Vec2 v = bodies[b]->GetLinearVelocity();
            bodies[b]->SetLinearVelocity({Walk(b + i / 100), v.y});
        }
        world.Step(0.02f, grim::PhysicsWorld::kVelocityIterations, grim::PhysicsWorld::kPositionIterations);
        ++i;
    }
}

// MinTime becomes part of the benchmark's name; changing it here means changing the keys looked up
// in main.
BENCHMARK(OurLayer)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BareBox2D)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

class Collect : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perStep;
    void ReportRuns(const std::vector<Run>& runs) override {
        // CPU time per iteration in the benchmark's own unit, here microseconds; a later run of
        // the same name replaces the earlier one.
        for (const auto& r : runs) perStep[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.perStep["OurLayer/min_time:1.000"];
    const double bare = reporter.perStep["BareBox2D/min_time:1.000"];
    // A benchmark left out by a filter reads as 0 from the map, which skips the summary and avoids
    // dividing by zero.
    if (ours > 0 && bare > 0)
        std::printf("physics step, %d bodies with trigger children: ours %.1f us, bare Box2D %.1f us, ratio %.2f (goal <= 1.30)\n",
                    kBodies, ours, bare, ours / bare);
    return 0;
}
