#pragma once
// All of the game's audio, made by code: the numbered effects, the button click, the
// typewriter tick and the looping tune, and the clips the sound controller plays.
#include "platform/audio.h"
#include "platform/audio/synth.h"

namespace SoundBank {
// The effect table holds numbers 0 .. kEffectCount - 1.
constexpr int kEffectCount = 32;

// Effect `number`; a number outside the table gives an empty clip.
Synth::Pcm Effect(int number);
// The button click.
Synth::Pcm Click();
// The background music; its end runs straight into its start, so it loops without a seam.
Synth::Pcm Tune();
// One key tick of the typewriter text.
Synth::Pcm Typing();
// A short description of effect `number`, e.g. "kitten found"; "unknown" outside the table.
const char* EffectName(int number);

// The clips, made on first use by the device.
AudioClip* EffectClip(int number);
AudioClip* ClickClip();
AudioClip* TypingClip();
AudioClip* MusicClip();
}  // namespace SoundBank
