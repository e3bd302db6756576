/*
 * Measures the generated sounds as plain 16-bit samples. Short clips are held to limits on length,
 * loudness, peak and edge samples; effects are also boiled down by Print to a Fingerprint, and
 * SoundAlike compares these pair by pair so that no two effects pass for each other. The tune is
 * judged above all at its loop point, where the last sample runs into the first.
 */
#include "shell/sound_bank.h"
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// The range is half open and cut to the clip's length, so the default end means the whole clip; an
// empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// Widened to int first, so -32768 counts as 32768 and full scale in either direction fails a check
// for less than 32767.
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// What the ear tells apart at once: how long a sound is, how high it is (zero crossings),
// its colour (shares of the energy below 500 Hz, up to 2 kHz and above) and how its
// loudness moves (ten slices, relative to the loudest).
struct Fingerprint {
    double seconds = 0;
    double crossingsPerSecond = 0;
    std::array<double, 3> bands{};
    std::array<double, 10> envelope{};
};

// Two one-pole low-pass filters split the signal: what the 500 Hz one passes, what the 2 kHz one
// adds to that, and the rest. The shares sum to 1; the clip must not be silent, since they are
// divided by its total energy.
std::array<double, 3> Bands(const std::vector<int16_t>& s) {
    auto smoothing = [](double hz) { return 1 - std::exp(-2 * M_PI * hz / Synth::kSampleRate); };
    const double a500 = smoothing(500), a2000 = smoothing(2000);
    double low = 0, lowAndMid = 0;
    std::array<double, 3> energy{};
    for (int16_t v : s) {
        low += a500 * (v - low);
        lowAndMid += a2000 * (v - lowAndMid);
        energy[0] += low * low;
        energy[1] += (lowAndMid - low) * (lowAndMid - low);
        energy[2] += (v - lowAndMid) * (v - lowAndMid);
    }
    const double total = energy[0] + energy[1] + energy[2];
    for (double& e : energy) e /= total;
    return energy;
}

Fingerprint Print(const Synth::Pcm& pcm) {
    Fingerprint f;
    const auto& s = pcm.samples;
    f.seconds = pcm.Seconds();
    int crossings = 0;
    // A crossing is a change of sign between neighbours, with 0 counted as positive. A 440 Hz sine
    // crosses twice a cycle, so about 880 times a second.
    for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    f.crossingsPerSecond = crossings / f.seconds;
    f.bands = Bands(s);
    double loudest = 0;
    for (size_t k = 0; k < f.envelope.size(); ++k) {
        // Multiplying before dividing makes the slices meet without gaps: 25 samples give 0-2,
        // 2-5, 5-7 and so on up to 25.
        f.envelope[k] = Rms(s, s.size() * k / 10, s.size() * (k + 1) / 10);
        loudest = std::max(loudest, f.envelope[k]);
    }
    for (double& e : f.envelope) e /= loudest;
    return f;
}

// One measure out of tolerance is enough to tell two sounds apart. Crossing rates may differ by
// 15% of the higher: 1000 and 860 pass as alike, 1000 and 840 do not.
bool SoundAlike(const Fingerprint& a, const Fingerprint& b) {
    if (std::abs(a.seconds - b.seconds) > 0.05) return false;
    if (std::abs(a.crossingsPerSecond - b.crossingsPerSecond) > 0.15 * std::max(a.crossingsPerSecond, b.crossingsPerSecond))
        return false;
    for (size_t k = 0; k < a.bands.size(); ++k)
        if (std::abs(a.bands[k] - b.bands[k]) > 0.1) return false;
    for (size_t k = 0; k < a.envelope.size(); ++k)
        if (std::abs(a.envelope[k] - b.envelope[k]) > 0.2) return false;
    return true;
}

struct Clip {
    std::string name;
    Synth::Pcm pcm;
    double maxSeconds;
};

std::vector<Clip> AllShortClips() {
    std::vector<Clip> clips;
    for (int n = 0; n < SoundBank::kEffectCount; ++n)
        clips.push_back({"effect " + std::to_string(n) + " (" + SoundBank::EffectName(n) + ")", SoundBank::Effect(n), 1.5});
    clips.push_back({"click", SoundBank::Click(), 0.15});
    clips.push_back({"typing", SoundBank::Typing(), 0.1});
    return clips;
}

TEST(Synth, EveryShortClipIsAudibleShortAndClean) {
    for (const Clip& clip : AllShortClips()) {
        SCOPED_TRACE(clip.name);
        const auto& s = clip.pcm.samples;
        ASSERT_FALSE(s.empty());
        EXPECT_LT(clip.pcm.Seconds(), clip.maxSeconds);
        EXPECT_GT(Rms(s), 300.0) << "too quiet to hear";
        EXPECT_LT(Peak(s), 32767) << "clipped";
        // Starting and stopping at rest means no click when played or cut off.
        EXPECT_LT(std::abs(int(s.front())), 100);
        EXPECT_LT(std::abs(int(s.back())), 100);
    }
}

TEST(Synth, EffectsAreDeterministic) {
    for (int n = 0; n < SoundBank::kEffectCount; ++n)
        EXPECT_EQ(SoundBank::Effect(n).samples, SoundBank::Effect(n).samples) << "effect " << n;
}

TEST(Synth, EffectsAreDistinctAndNamed) {
    std::vector<Fingerprint> prints;
    std::set<std::string> names;
    for (int n = 0; n < SoundBank::kEffectCount; ++n) {
        prints.push_back(Print(SoundBank::Effect(n)));
        const std::string name = SoundBank::EffectName(n);
        EXPECT_FALSE(name.empty()) << "effect " << n;
        EXPECT_TRUE(names.insert(name).second) << "effect " << n << " repeats the name " << name;
    }
    // Starting b after a takes each pair once and never sets an effect against itself.
    for (int a = 0; a < SoundBank::kEffectCount; ++a)
        for (int b = a + 1; b < SoundBank::kEffectCount; ++b)
            EXPECT_FALSE(SoundAlike(prints[size_t(a)], prints[size_t(b)]))
                << "effects " << a << " (" << SoundBank::EffectName(a) << ") and " << b << " (" << SoundBank::EffectName(b)
                << ") sound alike";
}

TEST(Synth, NumbersOutsideTheTableGiveSilenceNotACrash) {
    for (int n : {-1, SoundBank::kEffectCount, 1000}) {
        EXPECT_TRUE(SoundBank::Effect(n).samples.empty()) << n;
        EXPECT_STREQ(SoundBank::EffectName(n), "unknown") << n;
    }
}

TEST(Synth, TuneLoopsWithoutASeam) {
    const Synth::Pcm tune = SoundBank::Tune();
    const auto& s = tune.samples;
    ASSERT_GE(tune.Seconds(), 30.0);
    EXPECT_LT(Peak(s), 32767) << "clipped";
    EXPECT_GT(Rms(s), 1000.0);

    // Across the seam the wave moves no more than it does just before and after it...
    const size_t near = Synth::kSampleRate / 100;
    int largestStep = 0;
    for (size_t i = 1; i < near; ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        largestStep = std::max(largestStep, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    const int seamStep = std::abs(s.front() - s.back());
    // The floor of 64 keeps a quiet seam from being held to almost nothing: a largest step of 10
    // allows 64, one of 200 allows 300. The next check caps the jump outright, however steep the
    // wave around it.
    EXPECT_LE(seamStep, std::max(64, largestStep * 3 / 2));
    EXPECT_LT(seamStep, 1000);
    // ...and the music plays on through it rather than fading out and in again.
    const size_t half = Synth::kSampleRate / 2;
    const double endLevel = Rms(s, s.size() - half), startLevel = Rms(s, 0, half);
    EXPECT_GT(std::min(endLevel, startLevel), 0.5 * std::max(endLevel, startLevel));

    EXPECT_EQ(SoundBank::Tune().samples, s) << "the tune is not deterministic";
}

}  // namespace
