// One physics step of the whole game in a battle on map 8 with a horde of zombies (every
// component's fixed and frame updates, our physics layer, notifications, animation: one
// engine frame of one fixed step), next to bare Box2D stepping the same bodies and shapes.
//
//   bench_battle_step [--zombies N]... [--steps N]
//
// Without --zombies it measures a horde of 150 and one of 600, each against its goal.
// The bare world is a copy of the game's Box2D world made once the horde has landed: every
// body (type, pose, velocities, damping, fixed rotation, gravity scale, bullet, sleep state,
// mass) and every fixture (shape, sensor flag, density, friction, restitution). Our layer
// decides which fixtures meet with a contact filter reading the layer matrix; the copy says
// the same with Box2D's own category and mask bits, one bit per layer in use. The zombies
// keep walking in the copy as they walk in the game: before each step each one is moved
// its step toward the totem (a new pose for the body, woken) and its sideways speed is
// zeroed. Both run the same number of steps from the same moment, with our step length and
// solver iterations. The two run side by side, in turns of a few steps, so that a busy
// machine weighs on both alike; the figure is processor time per step.
#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

constexpr int kTurn = 25;  // steps per turn of each side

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

// A digest of where a world stands: every body's pose, speeds and sleep, and every contact
// in Box2D's order with its bodies and whether it touches. Equal digests before and after a
// change of the game's code say the change left the physics as it was, to the bit.
uint64_t WorldDigest(b2World& w) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    };
    std::map<const b2Body*, int> index;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
        index.emplace(b, static_cast<int>(index.size()));
        const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        const float a = b->GetAngle(), av = b->GetAngularVelocity();
        const bool awake = b->IsAwake();
        mix(&p, sizeof p);
        mix(&v, sizeof v);
        mix(&a, sizeof a);
        mix(&av, sizeof av);
        mix(&awake, sizeof awake);
    }
    for (b2Contact* c = w.GetContactList(); c; c = c->GetNext()) {
        const int pair[2] = {index[c->GetFixtureA()->GetBody()], index[c->GetFixtureB()->GetBody()]};
        const bool touching = c->IsTouching();
        mix(pair, sizeof pair);
        mix(&touching, sizeof touching);
    }
    return h;
}

double CpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// The goal for a horde: the whole step at most this many times bare Box2D.
double GoalFor(int horde) { return horde <= 150 ? 1.15 : 1.2; }

// A battle held with `horde` zombies, stepped `steps` times by the game and by the copy.
bool Measure(int horde, int steps) {
    AutoplayFolder folder;  // a data folder of its own, removed at the end
    auto engine = std::make_unique<Engine>();
    bench::StartHeldBattle(*engine, 8, 7);
    bench::SpawnHorde(*engine, horde);
    engine->RunSeconds(2.0);  // landed and walking
    const int zombies = bench::ZombiesAlive(engine->scene());
    BareWorld bare = CopyWorld(engine->scene().physics());
    if (!bare.error.empty()) {
        std::fprintf(stderr, "bench_battle_step: %s\n", bare.error.c_str());
        return false;
    }
    b2World& gameWorld = engine->scene().physics().world();
    double gameUs = 0, bareUs = 0;
    int64_t contactsGame = 0, contactsBare = 0;
    const int64_t steps0 = Time::stepCount();
    for (int done = 0; done < steps; done += kTurn) {
        const int n = std::min(kTurn, steps - done);
        double t0 = CpuUs();
        for (int i = 0; i < n; ++i) StepBare(bare);
        bareUs += CpuUs() - t0;
        contactsBare += bare.world->GetContactCount();
        t0 = CpuUs();
        for (int i = 0; i < n; ++i) engine->Frame(Engine::kHeadlessFrameUs);
        gameUs += CpuUs() - t0;
        contactsGame += gameWorld.GetContactCount();
    }
    if (Time::stepCount() - steps0 != steps) {
        std::fprintf(stderr, "bench_battle_step: a frame ran other than one physics step\n");
        return false;
    }
    const int turns = (steps + kTurn - 1) / kTurn;
    const double game = gameUs / steps, bareStep = bareUs / steps;
    std::printf("battle step, %d zombies (%d alive at the end, %zu walking in the copy), %d steps: game %.1f us, "
                "bare Box2D %.1f us; contacts on average %.0f in the game and %.0f in the copy\n",
                zombies, bench::ZombiesAlive(engine->scene()), bare.walkers.size(), steps, game, bareStep,
                static_cast<double>(contactsGame) / turns, static_cast<double>(contactsBare) / turns);
    // The copy keeps the bodies and shapes it was made with; the game's world gains the
    // zombies that bosses bring and the attack hands switched on meanwhile.
    std::printf("  at the end: %d bodies and %d shapes in the broad phase in the game, %d and %d in the copy\n",
                gameWorld.GetBodyCount(), gameWorld.GetProxyCount(), bare.world->GetBodyCount(),
                bare.world->GetProxyCount());
    std::printf("  game world digest %016llx\n", static_cast<unsigned long long>(WorldDigest(gameWorld)));
    std::printf("  ratio %.2f (goal <= %.2f)%s\n", game / bareStep, GoalFor(horde),
                game / bareStep <= GoalFor(horde) ? "" : "  NOT MET");
    engine.reset();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> hordes;
    int steps = 500;  // 10 s of game time, from the same moment in both
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--zombies") && i + 1 < argc) {
            hordes.push_back(std::max(1, std::atoi(argv[++i])));
        } else if (!std::strcmp(argv[i], "--steps") && i + 1 < argc) {
            steps = std::max(kTurn, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_battle_step [--zombies N]... [--steps N]\n");
            return 2;
        }
    }
    if (hordes.empty()) hordes = {150, 600};
    Log::SetEcho(false);
    for (int horde : hordes)
        if (!Measure(horde, steps)) return 1;
    return 0;
}
