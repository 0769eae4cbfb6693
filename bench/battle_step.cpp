// One physics step of the whole game in a battle on map 8 with a horde of zombies (every
// component's fixed and frame updates, our physics layer, notifications, animation: one
// engine frame of one fixed step), next to bare Box2D stepping the same bodies and shapes.
//
// The bare world is a copy of the game's Box2D world made once the horde has landed: every
// body (type, pose, velocities, damping, fixed rotation, gravity scale, bullet, sleep state,
// mass) and every fixture (shape, sensor flag, density, friction, restitution). Our layer
// decides which fixtures meet with a contact filter reading the layer matrix; the copy says
// the same with Box2D's own category and mask bits, one bit per layer in use. The zombies
// keep walking in the copy as they walk in the game: before each step each one is moved
// its step toward the totem (a new pose for the body, woken) and its sideways speed is
// zeroed. Both run the same number of steps from the same moment, with our step length and
// solver iterations.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplay_battle.hpp"
#include "battle_bench.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/system/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/core/time.hpp"
#include "zombies/zombie_base.hpp"

namespace {

using namespace grim;

constexpr int kHorde = 150;
constexpr int kSteps = 500;  // 10 s of game time, from the same moment in both

// A zombie's body in the copy, walking `step` a step toward `targetX`.
struct Walker {
    b2Body* body;
    float step;
    float targetX;
};

// The bare copy of a game world and the bodies that walk in it.
struct BareWorld {
    std::unique_ptr<b2World> world;
    std::vector<Walker> walkers;
    std::string error;
};

int LayerOf(b2Fixture* f) {
    const auto* c = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
    return c ? c->gameObject->layer : 0;
}

BareWorld CopyWorld(PhysicsWorld& pw) {
    b2World& game = pw.world();
    BareWorld out;
    out.world = std::make_unique<b2World>(game.GetGravity());
    b2World& bare = *out.world;
    bare.SetAllowSleeping(game.GetAllowSleeping());
    bare.SetWarmStarting(game.GetWarmStarting());
    bare.SetContinuousPhysics(game.GetContinuousPhysics());
    bare.SetSubStepping(game.GetSubStepping());

    // One category bit per layer in use; each layer's mask from the layer matrix.
    std::map<int, uint16_t> bit;
    for (b2Body* b = game.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) bit.emplace(LayerOf(f), 0);
    if (bit.size() > 16) {
        out.error = std::to_string(bit.size()) + " layers in use: more than Box2D's 16 category bits";
        return out;
    }
    int next = 0;
    for (auto& [layer, b] : bit) b = static_cast<uint16_t>(1u << next++);
    std::map<int, uint16_t> mask;
    for (const auto& [a, ba] : bit) {
        uint16_t m = 0;
        for (const auto& [b, bb] : bit)
            if (pw.LayersCollide(a, b)) m = static_cast<uint16_t>(m | bb);
        mask[a] = m;
    }

    // Box2D puts new bodies and fixtures at the front of its lists: copied in reverse, the
    // copy keeps the game's order.
    std::vector<b2Body*> bodies;
    for (b2Body* b = game.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
        b2Body* g = *it;
        b2BodyDef def;
        def.type = g->GetType();
        def.position = g->GetPosition();
        def.angle = g->GetAngle();
        def.linearVelocity = g->GetLinearVelocity();
        def.angularVelocity = g->GetAngularVelocity();
        def.linearDamping = g->GetLinearDamping();
        def.angularDamping = g->GetAngularDamping();
        def.allowSleep = g->IsSleepingAllowed();
        def.awake = g->IsAwake();
        def.fixedRotation = g->IsFixedRotation();
        def.bullet = g->IsBullet();
        def.enabled = g->IsEnabled();
        def.gravityScale = g->GetGravityScale();
        b2Body* b = bare.CreateBody(&def);
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = g->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto ft = fixtures.rbegin(); ft != fixtures.rend(); ++ft) {
            b2Fixture* f = *ft;
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.isSensor = f->IsSensor();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.filter = f->GetFilterData();
            fd.filter.categoryBits = bit[LayerOf(f)];
            fd.filter.maskBits = mask[LayerOf(f)];
            b->CreateFixture(&fd);
        }
        if (g->GetType() == b2_dynamicBody) {
            b2MassData m;
            g->GetMassData(&m);
            b->SetMassData(&m);
        }
        const auto* rb = reinterpret_cast<const Rigidbody2D*>(g->GetUserData().pointer);
        const ZombieBase* z = rb ? rb->gameObject->GetComponent<ZombieBase>() : nullptr;
        if (z && z->isGoing && !z->alreadyDead && z->defendT)
            out.walkers.push_back({b, z->speed * Time::fixedDeltaTime(), z->defendT->transform.position().x});
    }
    return out;
}

// The battle, set up once for both measurements.
struct Battle {
    AutoplayFolder folder;  // a data folder of its own, removed at the end
    Engine engine;
    BareWorld bare;
    int zombies = 0;
    double gameUs = 0, bareUs = 0;
};
Battle* battle = nullptr;

void Game(benchmark::State& state) {
    Engine& engine = battle->engine;
    const int64_t steps0 = Time::stepCount();
    for (auto _ : state) engine.Frame(Engine::kHeadlessFrameUs);
    const int64_t steps = Time::stepCount() - steps0;
    if (steps != state.iterations()) state.SkipWithError("a frame ran other than one physics step");
    state.counters["zombies"] = bench::ZombiesAlive(engine.scene());
    state.counters["bodies"] = static_cast<double>(engine.scene().physics().world().GetBodyCount());
    state.counters["contacts"] = static_cast<double>(engine.scene().physics().world().GetContactCount());
}

// One step of the copy, the zombies walking first.
void StepBare(BareWorld& bare) {
    for (const Walker& w : bare.walkers) {
        b2Vec2 p = w.body->GetPosition();
        const float dx = w.targetX - p.x;
        p.x = std::abs(dx) <= w.step ? w.targetX : p.x + (dx > 0 ? w.step : -w.step);
        w.body->SetTransform(p, w.body->GetAngle());
        w.body->SetAwake(true);
        w.body->SetLinearVelocity({0, w.body->GetLinearVelocity().y});
    }
    bare.world->Step(Time::fixedDeltaTime(), PhysicsWorld::kVelocityIterations,
                     PhysicsWorld::kPositionIterations);
}

void BareBox2D(benchmark::State& state) {
    for (auto _ : state) StepBare(battle->bare);
    const b2World& world = *battle->bare.world;
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
    state.counters["walkers"] = static_cast<double>(battle->bare.walkers.size());
}

class Collect : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a file or a pipe gets plain text.
    Collect() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> perStep;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) perStep[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Log::SetEcho(false);
    auto b = std::make_unique<Battle>();
    battle = b.get();
    bench::StartHeldBattle(b->engine, 8, 7);
    bench::SpawnHorde(b->engine, kHorde);
    b->engine.RunSeconds(2.0);  // landed and walking
    b->zombies = bench::ZombiesAlive(b->engine.scene());
    b->bare = CopyWorld(b->engine.scene().physics());
    if (!b->bare.error.empty()) {
        std::fprintf(stderr, "bench_battle_step: %s\n", b->bare.error.c_str());
        return 1;
    }
    // Bare first, then the game: both from the moment of the copy.
    benchmark::RegisterBenchmark("BareBox2D", BareBox2D)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);
    benchmark::RegisterBenchmark("Game", Game)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double game = reporter.perStep["Game"];
    const double bare = reporter.perStep["BareBox2D"];
    if (game > 0 && bare > 0)
        std::printf("battle step, %d zombies: game %.1f us, bare Box2D %.1f us, ratio %.2f (goal <= 1.5)\n",
                    b->zombies, game, bare, game / bare);
    b.reset();
    return 0;
}
