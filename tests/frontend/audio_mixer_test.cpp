// The sound mix: overlapping effects never clip, single sounds pass untouched but for the
// headroom, and the voices play, loop, pause and stop as asked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/audio/audio_mixer.hpp"

namespace grim {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// A gunshot as loud as the game's: driven noise at 0.85 of full scale, dying over 0.3 s.
std::vector<int16_t> Shot(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> noise(-1, 1);
    const size_t frames = kRate * 3 / 10;
    std::vector<int16_t> out(frames * kChannels);
    for (size_t f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) / kRate;
        const float v = 0.85f * std::tanh(3 * noise(rng)) / std::tanh(3.0f) * std::exp(-t * 8);
        for (int c = 0; c < kChannels; ++c) out[f * kChannels + c] = static_cast<int16_t>(v * 32767);
    }
    return out;
}

double FullScaleShare(const std::vector<int16_t>& s) {
    size_t n = 0;
    for (int16_t x : s) n += std::abs(static_cast<int>(x)) >= 32767;
    return static_cast<double>(n) / static_cast<double>(s.size());
}

// Half a second of automatic fire: a shot every 0.1 s, each overlapping the ones before.
TEST(AudioMixer, ABurstOfOverlappingShotsNeverReachesFullScale) {
    std::vector<std::vector<int16_t>> shots;
    for (unsigned k = 0; k < 6; ++k) shots.push_back(Shot(k + 1));
    const size_t block = kRate / 10;
    AudioMixer mixer(kRate, kChannels);
    std::vector<int16_t> mixed, naive(shots.size() * block * kChannels + shots[0].size(), 0);
    std::vector<int32_t> wide(naive.size(), 0);
    for (size_t k = 0; k < shots.size(); ++k) {
        ASSERT_TRUE(mixer.Play(k + 1, shots[k].data(), shots[k].size() / kChannels, 1, false));
        std::vector<int16_t> out(block * kChannels);
        mixer.Mix(out.data(), block);
        mixed.insert(mixed.end(), out.begin(), out.end());
        // What a plain saturating sum of the same shots gives.
        for (size_t i = 0; i < shots[k].size(); ++i) wide[k * block * kChannels + i] += shots[k][i];
    }
    std::vector<int16_t> tail(kRate / 2 * kChannels);
    mixer.Mix(tail.data(), kRate / 2);
    mixed.insert(mixed.end(), tail.begin(), tail.end());
    for (size_t i = 0; i < wide.size(); ++i) naive[i] = static_cast<int16_t>(std::clamp(wide[i], -32768, 32767));

    EXPECT_GT(FullScaleShare(naive), 0.02);  // the fixture is loud enough to clip plainly
    EXPECT_EQ(FullScaleShare(mixed), 0.0);
    int peak = 0;
    for (int16_t x : mixed) peak = std::max(peak, std::abs(static_cast<int>(x)));
    EXPECT_LE(peak, static_cast<int>(AudioMixer::kCeiling * 32767) + 1);
    EXPECT_GT(peak, 20000);  // limited, not muffled
    EXPECT_EQ(mixer.voices(), 0u);  // every shot ended
}

TEST(AudioMixer, ASingleSoundPassesAtTheHeadroomAndTheLimiterRecoversAfterABurst) {
    const std::vector<int16_t> quiet(kRate / 10 * kChannels, 8000);
    auto level = [&](AudioMixer& m) {
        std::vector<int16_t> out(quiet.size());
        m.Play(99, quiet.data(), quiet.size() / kChannels, 1, false);
        m.Mix(out.data(), quiet.size() / kChannels);
        return out.back();
    };
    AudioMixer mixer(kRate, kChannels);
    EXPECT_NEAR(level(mixer), 8000 * AudioMixer::kHeadroom, 2);
    // A loud moment pulls the gain down; a quiet sound a little later plays at its level again.
    const std::vector<int16_t> loud(kRate / 20 * kChannels, 32000);
    for (uint64_t id = 1; id <= 4; ++id) mixer.Play(id, loud.data(), loud.size() / kChannels, 1, false);
    std::vector<int16_t> out(kRate * kChannels);
    mixer.Mix(out.data(), kRate);
    EXPECT_LE(out[10], static_cast<int>(AudioMixer::kCeiling * 32767) + 1);
    EXPECT_NEAR(level(mixer), 8000 * AudioMixer::kHeadroom, 2);
}

TEST(AudioMixer, VoicesLoopPauseChangeVolumeStopAndAreCapped) {
    const std::vector<int16_t> tone(100 * kChannels, 10000);
    AudioMixer mixer(kRate, kChannels, 2);
    ASSERT_TRUE(mixer.Play(1, tone.data(), 100, 0.5f, true));
    ASSERT_TRUE(mixer.Play(2, tone.data(), 100, 1, false));
    EXPECT_FALSE(mixer.Play(3, tone.data(), 100, 1, false));  // no voice free
    EXPECT_FALSE(mixer.Play(4, nullptr, 100, 1, false));
    std::vector<int16_t> out(250 * kChannels);
    mixer.Mix(out.data(), 250);
    EXPECT_TRUE(mixer.Playing(1));  // the loop goes round
    EXPECT_FALSE(mixer.Playing(2));  // the one-shot ended after its 100 frames
    EXPECT_NEAR(out[2 * 200], 10000 * 0.5f * AudioMixer::kHeadroom, 2);
    mixer.SetPaused(1, true);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 0);
    mixer.SetPaused(1, false);
    mixer.SetVolume(1, 1);
    mixer.Mix(out.data(), 10);
    EXPECT_NEAR(out[0], 10000 * AudioMixer::kHeadroom, 2);
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Playing(1));
    EXPECT_EQ(mixer.voices(), 0u);
}

}  // namespace
}  // namespace grim
