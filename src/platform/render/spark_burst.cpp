/*
 * Simulates short-lived dots and draws them as one mesh. Play and the looping part of Update add
 * particles through Emit(int); Update then ages, moves and removes them, and the const Emit only
 * reads them to write vertices.
 */
#include "platform/render/spark_burst.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"

namespace grim {

SparkBurst::SparkBurst() {
    // Distinct, repeatable streams: the n-th effect of a run always draws the same dots.
    static uint64_t counter = 0;
    // An odd factor maps different counts to different seeds modulo 2^64.
    rng_ = 0x9E3779B97F4A7C15ull * (++counter) + 0x632BE59BD9B4E019ull;
}

float SparkBurst::RandomUnit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    // The top 24 bits fit a float exactly, so the result stays below 1 and is not rounded up to
    // it.
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

void SparkBurst::Start() {
    // An effect already played or emitted by hand before Start does not burst twice.
    if (playOnAwake && !played_) Play();
}

void SparkBurst::Play() {
    played_ = true;
    Emit(burstCount);
    emittingLoop_ = looping;
}

void SparkBurst::Emit(int count) {
    played_ = true;
    const Vec2 origin = transform->position().xy();
    const float base = direction + transform->rotation();
    for (int i = 0; i < count; ++i) {
        // The cone is centred on base: 90 with spread 60 gives angles from 60 to 120 degrees.
        const float angle = (base + (RandomUnit() - 0.5f) * spread) * kDegToRad;
        const float speed = Lerp(speedMin, speedMax, RandomUnit());
        const float life = lifetime * (0.75f + 0.25f * RandomUnit());
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0, life});
    }
}

void SparkBurst::Update() {
    const float dt = Time::deltaTime();
    if (emittingLoop_ && rate > 0) {
        // The fraction carries over between frames: rate 30 at 1/60 s adds 0.5, so one particle
        // appears every second frame.
        emitDebt_ += rate * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        if (n > 0) Emit(n);
    }
    const Vec2 g{0, -9.81f * gravity};
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel += g * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Without played_, an effect still waiting for its first Play would be empty and destroy its
    // object at once.
    if (destroyWhenDone && played_ && !isPlaying()) scene().Destroy(gameObject);
}

void SparkBurst::Emit(DrawList& out, const Camera::View& view) const {
    if (particles_.empty()) return;
    const float ppu = view.pixelsPerUnit();
    const uint32_t first = out.vertexCount();
    for (const Particle& p : particles_) {
        const float t = Clamp(p.age / p.life, 0, 1);
        const Color c = color.Evaluate(t);
        if (c.a <= 0) continue;
        const float h = 0.5f * Lerp(startSize, endSize, t) * ppu;
        const Vec2 s = view.WorldToCanvas(p.pos);
        // Corners a, b, d, e are top-left, top-right, bottom-left and bottom-right; the two
        // triangles share the edge b-d.
        const Vec2 a{s.x - h, s.y - h}, b{s.x + h, s.y - h}, d{s.x - h, s.y + h}, e{s.x + h, s.y + h};
        out.AddVertex(a, c, {0, 0});
        out.AddVertex(b, c, {1, 0});
        out.AddVertex(d, c, {0, 1});
        out.AddVertex(b, c, {1, 0});
        out.AddVertex(e, c, {1, 1});
        out.AddVertex(d, c, {0, 1});
    }
    // Particles that are fully transparent add no vertices, so the command is skipped when nothing
    // was written.
    if (out.vertexCount() == first) return;
    DrawList::Command& cmd = out.Add(DrawList::Command::Kind::Mesh);
    cmd.firstVertex = first;
    cmd.vertexCount = out.vertexCount() - first;
    cmd.roundPoints = true;
}

}  // namespace grim
