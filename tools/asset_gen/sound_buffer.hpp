// A mono sound being synthesised at 44.1 kHz: oscillators, noise, envelopes and simple filters
// mixed into one buffer. All randomness is seeded, so a sound is the same on every build.
#pragma once

#include <cstdint>
#include <vector>

namespace grim::art {

enum class Waveform { Sine, Square, Saw, Triangle };

// Amplitude over a note: rises linearly over `attack`, holds, then falls over `release`
// with a curve (1 linear, higher values drop faster at first).
struct Envelope {
    double attack = 0.005;
    double hold = 0.0;
    double release = 0.2;
    double curve = 3.0;
};

class SoundBuffer {
  public:
    static constexpr int kRate = 44100;

    explicit SoundBuffer(double seconds);

    double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    const std::vector<float>& Samples() const { return samples_; }

    // A tone starting at `start` s whose pitch glides exponentially from f0 to f1 Hz over
    // its length; `vibrato` is a depth in semitones at 6 Hz.
    void Tone(double start, double f0, double f1, Waveform wave, double gain, Envelope env,
              double vibrato = 0);
    // Noise through a resonant band filter whose centre glides from c0 to c1 Hz (0 = no filter).
    void Noise(double start, double gain, Envelope env, double c0, double c1, double q,
               uint64_t seed);
    // A bell or metal strike: inharmonic partials with their own decays.
    void Bell(double start, double fundamental, double gain, double decay,
              const std::vector<double>& ratios);

    void LowPass(double cutoff);
    void HighPass(double cutoff);
    void Drive(double amount);  // soft saturation
    void Echo(double delay, double feedback);
    // Scales so the loudest sample is `peak`.
    void Normalize(double peak);
    // For loops: moves whatever rings past `length` seconds back onto the start.
    void FoldTail(double length);

  private:
    static double Envelope01(const Envelope& e, double t);
    std::vector<float> samples_;
};

}  // namespace grim::art
