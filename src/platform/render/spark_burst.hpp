#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gradient.hpp"
#include "platform/render/renderer.hpp"

namespace grim {

// Bursts of round dots (hits, blasts, ability effects). Particles move in world space
// under their own gravity and fade over their life along `color`. The effect has its own
// random generator so that drawing effects never shifts the game's random draws.
class SparkBurst : public Renderer {
public:
    SparkBurst();

    int burstCount = 20;          // particles of one Play()
    float speedMin = 1, speedMax = 4;  // world units per second
    float lifetime = 0.6f;        // seconds of game time, each particle 75..100 % of it
    float direction = 90;         // degrees, counter-clockwise from +x
    float spread = 360;           // full cone angle in degrees
    float startSize = 0.18f, endSize = 0.04f;  // world units
    Gradient color{Color::White(), Color{1, 1, 1, 0}};
    float gravity = 1;            // multiples of 9.81 units/s² downward
    bool playOnAwake = true;
    // Looping effects emit `rate` particles per second until Stop().
    bool looping = false;
    float rate = 30;
    // The object removes itself once the effect stopped and its last particle died.
    bool destroyWhenDone = false;

    void Play();             // a burst (and, if looping, continuous emission)
    void Emit(int count);    // just a burst
    void Stop() { emittingLoop_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return emittingLoop_ || !particles_.empty(); }
    size_t aliveCount() const { return particles_.size(); }

    void Start() override;
    void Update() override;
    void Emit(DrawList& out, const Camera::View& view) const override;

private:
    struct Particle {
        Vec2 pos, vel;
        float age, life;
    };
    float RandomUnit();
    std::vector<Particle> particles_;
    uint64_t rng_;
    bool emittingLoop_ = false;
    bool played_ = false;
    float emitDebt_ = 0;
};

}  // namespace grim
