/*
 * Mixes sounds into one block of samples and then shapes it. Tone and Noise add to what is there,
 * so layers pile up in any order, and Bell is a stack of Tones. The filters, Drive, Echo,
 * Normalize and FoldTail rewrite the buffer in place and so act only on layers added before them.
 * Only FoldTail changes the length.
 */
#include "sound_buffer.hpp"

#include <algorithm>
#include <cmath>

#include "random.hpp"

namespace grim::art {

namespace {

// Phase is counted in cycles, not radians; only its fraction matters, so it may grow without
// limit.
double Oscillator(Waveform w, double phase) {
    const double f = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine:
            return std::sin(2 * M_PI * f);
        case Waveform::Square:
            return f < 0.5 ? 1.0 : -1.0;
        case Waveform::Saw:
            return 2 * f - 1;
        case Waveform::Triangle:
            return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    }
    return 0;
}

}  // namespace

SoundBuffer::SoundBuffer(double seconds)
    : samples_(static_cast<size_t>(std::max(0.0, seconds) * kRate), 0.0f) {}

// Each stage is tested before its division, so an attack or release of 0 skips the stage. Halfway
// through a release with curve 2 the level is 0.25.
double SoundBuffer::Envelope01(const Envelope& e, double t) {
    if (t < 0) return 0;
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.hold) return 1;
    t -= e.hold;
    if (t >= e.release) return 0;
    const double x = 1 - t / e.release;
    return std::pow(x, e.curve);
}

void SoundBuffer::Tone(double start, double f0, double f1, Waveform wave, double gain, Envelope env,
                       double vibrato) {
    const double length = env.attack + env.hold + env.release;
    const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The glide is even in pitch: 200 to 800 Hz passes 400 halfway. Both ends must be above
        // zero.
        double f = f0 * std::pow(f1 / f0, t / length);
        if (vibrato > 0) f *= std::pow(2.0, vibrato * std::sin(2 * M_PI * 6 * t) / 12);
        // Adding up the phase keeps the wave unbroken while the frequency moves.
        phase += f / kRate;
        samples_[first + i] +=
            static_cast<float>(gain * Envelope01(env, t) * Oscillator(wave, phase));
    }
}

void SoundBuffer::Noise(double start, double gain, Envelope env, double c0, double c1, double q,
                        uint64_t seed) {
    Random rng(seed);
    const double length = env.attack + env.hold + env.release;
    const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    // State-variable band-pass filter (Chamberlin).
    double low = 0, band = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double white = rng.Real(-1, 1);
        double out = white;
        if (c0 > 0) {
            const double c = c0 * std::pow(c1 / c0, t / length);
            // The limit of 7350 Hz, a sixth of the rate, keeps f at or below 1, where this filter
            // stays stable.
            const double f = 2 * std::sin(M_PI * std::min(c, kRate / 6.0) / kRate);
            const double high = white - low - band / q;
            band += f * high;
            low += f * band;
            out = band;
        }
        samples_[first + i] += static_cast<float>(gain * Envelope01(env, t) * out);
    }
}

void SoundBuffer::Bell(double start, double fundamental, double gain, double decay,
                       const std::vector<double>& ratios) {
    for (size_t k = 0; k < ratios.size(); ++k) {
        const double f = fundamental * ratios[k];
        // Higher partials are weaker and shorter: the third has gain / 2.2 and decay / 1.7.
        Tone(start, f, f, Waveform::Sine, gain / (1 + k * 0.6),
             {0.002, 0, decay / (1 + k * 0.35), 4});
    }
}

void SoundBuffer::LowPass(double cutoff) {
    const double a = 1 - std::exp(-2 * M_PI * cutoff / kRate);
    double y = 0;
    for (float& s : samples_) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

// Subtracts a running low-pass from the signal, leaving the highs.
void SoundBuffer::HighPass(double cutoff) {
    const double a = 1 - std::exp(-2 * M_PI * cutoff / kRate);
    double low = 0;
    for (float& s : samples_) {
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

// The division keeps a sample of 1 at 1, while louder sums are bent down close to it. `amount`
// must not be 0.
void SoundBuffer::Drive(double amount) {
    for (float& s : samples_) s = static_cast<float>(std::tanh(s * amount) / std::tanh(amount));
}

void SoundBuffer::Echo(double delay, double feedback) {
    const size_t d = static_cast<size_t>(delay * kRate);
    // Going forwards in place lets echoes echo again, each repeat scaled by `feedback` once more.
    for (size_t i = d; i < samples_.size(); ++i)
        samples_[i] += static_cast<float>(samples_[i - d] * feedback);
}

void SoundBuffer::Normalize(double peak) {
    float mx = 0;
    for (float s : samples_) mx = std::max(mx, std::fabs(s));
    // Silence has no peak to divide by and stays as it is.
    if (mx <= 0) return;
    const float k = static_cast<float>(peak / mx);
    for (float& s : samples_) s *= k;
}

void SoundBuffer::FoldTail(double length) {
    const size_t n = static_cast<size_t>(length * kRate);
    if (n == 0 || n >= samples_.size()) return;
    // The modulo wraps a tail longer than the loop round more than once.
    for (size_t i = n; i < samples_.size(); ++i) samples_[(i - n) % n] += samples_[i];
    samples_.resize(n);
}

}  // namespace grim::art
