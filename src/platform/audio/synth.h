#pragma once
// All of the game's audio, made by code: the numbered effects, the button click, the
// typewriter tick and the looping tune. Pure and deterministic (no device, no files), so
// it can run on a background thread at start-up and be tested headless.
#include <cstdint>
#include <vector>

namespace Synth {

constexpr int kSampleRate = 44100;

// Mono 16-bit samples at kSampleRate.
struct Pcm {
    std::vector<int16_t> samples;
    double Seconds() const { return double(samples.size()) / kSampleRate; }
};

// The effect table holds numbers 0 .. kEffectCount - 1.
constexpr int kEffectCount = 32;

// Effect `number`; a number outside the table gives an empty clip.
Pcm Effect(int number);
// The button click.
Pcm Click();
// The background music; its end runs straight into its start, so it loops without a seam.
Pcm Tune();
// One key tick of the typewriter text.
Pcm Typing();
// A short description of effect `number`, e.g. "kitten found"; "unknown" outside the table.
const char* EffectName(int number);

}  // namespace Synth
