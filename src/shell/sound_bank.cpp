/*
 * Synthesises the game's sounds in code: numbered effects, a click, a typing tick and the music.
 * An effect function layers tones and noise on a Track and turns it into Pcm with Finish; kEffects
 * maps effect numbers to those functions. Tune works differently, stamping short rendered parts
 * onto a grid of bars through Stamps. Clips wraps all the sounds in AudioClip objects that get
 * their samples from a callback, and registers them during static initialisation. The clip
 * functions at the end hand out pointers into that one static table, which keeps ownership.
 */
#include "shell/sound_bank.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/audio/synth.h"

namespace SoundBank {
namespace {
using namespace Synth;
constexpr double kPi = std::numbers::pi;

// ---- The effect table ------------------------------------------------------------------

Pcm Pop() {
    Track t(0.2);
    Add(t, 0, 0.2, {.hz = 420, .toHz = 880, .glide = 0.05, .amp = 0.8,
                    .shape = {.attack = 0.002, .decay = 0.05, .release = 0.03}});
    // The triangle layer starts at 840 Hz, an octave above the 420 Hz of the main tone, and ends
    // sooner, so it colours just the onset.
    Add(t, 0, 0.08, {.wave = Wave::Triangle, .hz = 840, .toHz = 1300, .glide = 0.04, .amp = 0.2,
                     .shape = {.attack = 0.001, .decay = 0.02}});
    Tick(t, 0, 3000, 0.5, 0.005);
    return Finish(t, 0.7);
}

Pcm Dash() {
    Track t(0.55);
    AddNoise(t, 0, 0.5, {.hz = 500, .toHz = 2800, .q = 1.5, .amp = 1, .shape = {.attack = 0.18, .release = 0.3}});
    // The four thumps start at 0.04, 0.11, 0.18 and 0.25 s, under the noise while it swells and
    // sweeps upward.
    for (int i = 0; i < 4; ++i)
        Add(t, 0.04 + i * 0.07, 0.06, {.hz = 190, .toHz = 120, .amp = 0.35, .shape = {.attack = 0.001, .decay = 0.02}});
    return Finish(t, 0.7);
}

Pcm Failure() {
    Track t(1.45);
    const double notes[] = {392.0, 370.0, 349.2};
    for (int i = 0; i < 3; ++i) {
        // Each note lasts 0.34 s but the next starts after 0.32 s, so they overlap by 0.02 s and
        // leave no gap. The fourth note follows at 3 * 0.32 = 0.96 s, and its 0.49 s end exactly
        // at the track's 1.45 s, so these numbers have to change together.
        double at = i * 0.32;
        Add(t, at, 0.34, {.wave = Wave::Triangle, .hz = notes[i], .amp = 0.4,
                          .shape = {.attack = 0.02, .decay = 0.35, .release = 0.06}});
        Add(t, at, 0.34, {.wave = Wave::Saw, .hz = notes[i], .amp = 0.1,
                          .shape = {.attack = 0.03, .decay = 0.25, .release = 0.06}});
    }
    Add(t, 0.96, 0.49, {.wave = Wave::Triangle, .hz = 329.6, .toHz = 311.1, .amp = 0.45,
                        .shape = {.attack = 0.02, .release = 0.22}, .vibHz = 5.5, .vib = 0.012});
    Add(t, 0.96, 0.49, {.wave = Wave::Saw, .hz = 329.6, .toHz = 311.1, .amp = 0.1,
                        .shape = {.attack = 0.03, .release = 0.22}, .vibHz = 5.5, .vib = 0.012});
    return Finish(t, 0.6);
}

Pcm Fanfare() {
    Track t(1.4);
    const double rise[] = {523.3, 659.3, 784.0};
    for (int i = 0; i < 3; ++i) {
        Add(t, i * 0.11, 0.14, {.wave = Wave::Square, .hz = rise[i], .amp = 0.25,
                                .shape = {.attack = 0.005, .decay = 0.15, .release = 0.03}});
        Add(t, i * 0.11, 0.14, {.wave = Wave::Triangle, .hz = rise[i], .amp = 0.3,
                                .shape = {.attack = 0.005, .decay = 0.15, .release = 0.03}});
    }
    const double chord[] = {1046.5, 784.0, 659.3};
    for (int i = 0; i < 3; ++i) {
        // The chord enters at 0.33 s, which is 3 * 0.11, right on the beat after the three rising
        // notes. Its top note is louder, 0.2 against 0.13, so that it leads.
        Tone held{.wave = Wave::Square, .hz = chord[i], .amp = i == 0 ? 0.2 : 0.13,
                  .shape = {.attack = 0.01, .decay = 0.6, .release = 0.25}, .vibHz = 5, .vib = 0.004};
        Add(t, 0.33, 1.05, held);
        // The same Tone is mixed a second time with another wave and 1.3 times the level, 0.26 for
        // the top note; pitch, envelope and vibrato stay identical, so the two layers fuse into
        // one voice.
        held.wave = Wave::Triangle;
        held.amp *= 1.3;
        Add(t, 0.33, 1.05, held);
    }
    Bell(t, 0.36, 2093, 0.12, 0.3);
    Bell(t, 0.50, 2637, 0.10, 0.3);
    Bell(t, 0.64, 3136, 0.08, 0.3);
    return Finish(t, 0.75);
}

// A rise-and-fall "mew": the pitch path and vibrato carry it.
void Mew(Track& t, double at, double seconds, double low, double high, double end, double amp) {
    // Glide and release are fractions of the length, so a longer call keeps its outline: for 0.42
    // s the glide takes 0.126 s and the release 0.168 s.
    Tone voice{.wave = Wave::Triangle, .hz = low, .toHz = high, .glide = seconds * 0.3, .thenHz = end, .amp = amp,
               .shape = {.attack = 0.04, .release = seconds * 0.4}, .vibHz = 6, .vib = 0.01};
    Add(t, at, seconds, voice);
    // The saw copy follows the same pitch path at 30% of the level, adding an edge without
    // sounding like a second voice.
    voice.wave = Wave::Saw;
    voice.amp = amp * 0.3;
    Add(t, at, seconds, voice);
}

Pcm KittenFound() {
    Track t(1.35);
    Mew(t, 0, 0.42, 560, 920, 640, 0.5);
    const double chime[] = {784.0, 1046.5, 1318.5, 1568.0};
    // The chimes start at 0.38, 0.52, 0.66 and 0.80 s. The first comes in 0.04 s before the mew
    // ends, which ties the two together, and the last one gets a longer ring.
    for (int i = 0; i < 4; ++i) Bell(t, 0.38 + i * 0.14, chime[i], 0.32, i == 3 ? 0.5 : 0.35);
    return Finish(t, 0.75);
}

Pcm AngryHiss() {
    Track t(0.8);
    // Both noise layers share this envelope so that they sound like a single breath. The low saw
    // has its own, with a slower attack, and a 28 Hz tremolo that roughens it into a growl.
    Shape breath{.attack = 0.03, .decay = 0.35, .release = 0.15};
    AddNoise(t, 0, 0.8, {.pass = Pass::High, .hz = 3500, .amp = 0.8, .shape = breath});
    AddNoise(t, 0, 0.8, {.hz = 6000, .q = 2, .amp = 0.3, .shape = breath});
    Add(t, 0, 0.8, {.wave = Wave::Saw, .hz = 95, .toHz = 80, .amp = 0.35,
                    .shape = {.attack = 0.05, .decay = 0.4, .release = 0.15}, .tremHz = 28, .trem = 0.8});
    return Finish(t, 0.7);
}

Pcm StartBell() {
    Track t(1.0);
    for (double at : {0.0, 0.22}) {
        Add(t, at, 0.16, {.hz = 880, .amp = 0.5, .shape = {.attack = 0.003, .decay = 0.07, .release = 0.03}});
        Add(t, at, 0.16, {.wave = Wave::Triangle, .hz = 880, .amp = 0.15,
                          .shape = {.attack = 0.003, .decay = 0.07, .release = 0.03}});
    }
    // The third stroke keeps the 0.22 s spacing of the first two and rises a fifth, from 880 to
    // 1318.5 Hz. Its triangle layer sits an octave below, at 659.3 Hz.
    Add(t, 0.44, 0.55, {.hz = 1318.5, .amp = 0.55, .shape = {.attack = 0.003, .decay = 0.25, .release = 0.1}});
    Add(t, 0.44, 0.55, {.wave = Wave::Triangle, .hz = 659.3, .amp = 0.2,
                        .shape = {.attack = 0.003, .decay = 0.25, .release = 0.1}});
    return Finish(t, 0.65);
}

Pcm Mole() {
    Track t(0.75);
    AddNoise(t, 0, 0.15, {.pass = Pass::Low, .hz = 900, .toHz = 300, .q = 0.8, .amp = 0.7,
                          .shape = {.attack = 0.002, .decay = 0.06, .release = 0.04}});
    Tone boing{.wave = Wave::Triangle, .hz = 180, .toHz = 420, .glide = 0.06, .amp = 0.6,
               .shape = {.attack = 0.004, .decay = 0.3, .release = 0.1}, .vibHz = 11, .vib = 0.08};
    Add(t, 0.03, 0.65, boing);
    boing.wave = Wave::Sine;
    // Both ends of the glide are doubled, 180 to 360 and 420 to 840, so this layer stays an octave
    // above the first throughout the bend.
    boing.hz *= 2;
    boing.toHz *= 2;
    boing.amp = 0.2;
    Add(t, 0.03, 0.65, boing);
    return Finish(t, 0.7);
}

Pcm Coin() {
    Track t(0.85);
    Clink(t, 0, 2637, 0.35);
    // The gaps shrink from 0.11 to 0.07 s while the levels fall, like a coin bouncing to rest,
    // before the low thud at 0.4 s.
    Clink(t, 0.11, 2637, 0.2);
    Clink(t, 0.18, 2637, 0.12);
    Add(t, 0.4, 0.2, {.hz = 170, .toHz = 110, .amp = 0.55, .shape = {.attack = 0.002, .decay = 0.06, .release = 0.03}});
    AddNoise(t, 0.4, 0.08, {.pass = Pass::Low, .hz = 700, .amp = 0.5, .shape = {.attack = 0.001, .decay = 0.03}});
    Tick(t, 0.46, 2500, 0.3, 0.01, 3);
    Tick(t, 0.53, 2300, 0.2, 0.01, 3);
    return Finish(t, 0.7);
}

Pcm Bark() {
    Track t(0.6);
    for (int i = 0; i < 2; ++i) {
        // k lowers the second bark by a tenth, 420 to 378 Hz and 260 to 234 Hz, so that it does
        // not sound like a plain repeat. The noise layer keeps its pitch.
        double at = i * 0.26, k = i == 0 ? 1 : 0.9;
        Shape s{.attack = 0.006, .decay = 0.07, .release = 0.03};
        Add(t, at, 0.16, {.wave = Wave::Saw, .hz = 420 * k, .toHz = 260 * k, .glide = 0.1, .amp = 0.5, .shape = s});
        Add(t, at, 0.16, {.wave = Wave::Square, .hz = 210 * k, .toHz = 150 * k, .glide = 0.1, .amp = 0.25, .shape = s});
        AddNoise(t, at, 0.12, {.hz = 900, .q = 0.9, .amp = 0.35,
                               .shape = {.attack = 0.003, .decay = 0.05, .release = 0.03}});
    }
    return Finish(t, 0.7);
}

Pcm Sparkle() {
    Track t(1.0);
    const double notes[] = {2093, 2637, 1760, 3136, 2349, 3520, 2637, 4186};
    // The level factor falls by 0.08 a note, from 0.3 for the first bell to 0.3 * 0.44 = 0.132 for
    // the eighth. It would turn negative from the fourteenth note on, so a longer list needs a
    // smaller step.
    for (int i = 0; i < 8; ++i) Bell(t, i * 0.075, notes[i], 0.3 * (1 - i * 0.08), 0.18);
    return Finish(t, 0.6);
}

Pcm Splash() {
    Track t(1.0);
    AddNoise(t, 0, 0.8, {.pass = Pass::Low, .hz = 4000, .toHz = 500, .q = 0.8, .amp = 0.9,
                         .shape = {.attack = 0.005, .decay = 0.2, .release = 0.2}});
    // Each pair is a start time and a starting pitch; the pitch then shoots up by a factor of 2.4,
    // for example from 600 to 1440 Hz, which gives the plop of a drop.
    const double drops[][2] = {{0.3, 600}, {0.5, 800}, {0.65, 650}};
    for (const auto& [at, hz] : drops)
        Add(t, at, 0.07, {.hz = hz, .toHz = hz * 2.4, .glide = 0.04, .amp = 0.35,
                          .shape = {.attack = 0.002, .decay = 0.03, .release = 0.02}});
    return Finish(t, 0.75);
}

Pcm Leap() {
    Track t(0.5);
    Tone spring{.wave = Wave::Square, .hz = 260, .toHz = 1400, .glide = 0.22, .amp = 0.3,
                .shape = {.attack = 0.004, .decay = 0.2, .release = 0.1}};
    Add(t, 0, 0.4, spring);
    spring.wave = Wave::Sine;
    spring.amp = 0.4;
    Add(t, 0, 0.4, spring);
    AddNoise(t, 0, 0.15, {.pass = Pass::High, .hz = 4000, .amp = 0.15,
                          .shape = {.attack = 0.02, .decay = 0.05, .release = 0.05}});
    return Finish(t, 0.65);
}

Pcm SoftBell() {
    Track t(1.45);
    Bell(t, 0, 392, 0.6, 0.7);
    Add(t, 0, 1.45, {.hz = 196, .amp = 0.25, .shape = {.attack = 0.004, .decay = 0.6, .release = 0.3}});
    return Finish(t, 0.6);
}

Pcm Flurry() {
    Track t(0.7);
    for (int i = 0; i < 12; ++i) {
        // Even steps use 932 Hz and odd ones 1175 Hz, and the whole trill climbs 3% a step: step 0
        // gives 932 Hz, step 1 about 1210 Hz and step 11 about 1563 Hz. Steps are as long as their
        // spacing, so they join up.
        double hz = (i % 2 ? 1175 : 932) * (1 + i * 0.03);
        Shape s{.attack = 0.002, .decay = 0.03, .release = 0.01};
        Add(t, i * 0.05, 0.05, {.wave = Wave::Square, .hz = hz, .amp = 0.22, .shape = s});
        Add(t, i * 0.05, 0.05, {.hz = hz, .amp = 0.3, .shape = s});
    }
    return Finish(t, 0.6);
}

Pcm Correct() {
    Track t(0.9);
    // Two notes, the second a major third lower and entering while the first still sounds. Each
    // carries a faint partial an octave up, 2637 over 1318.5 Hz and 2093 over 1046.5 Hz, with a
    // shorter decay, as a struck bar would have.
    Add(t, 0, 0.35, {.hz = 1318.5, .amp = 0.6, .shape = {.attack = 0.002, .decay = 0.25, .release = 0.05}});
    Add(t, 0, 0.3, {.hz = 2637, .amp = 0.1, .shape = {.attack = 0.002, .decay = 0.1}});
    Add(t, 0.18, 0.7, {.hz = 1046.5, .amp = 0.6, .shape = {.attack = 0.002, .decay = 0.4, .release = 0.1}});
    Add(t, 0.18, 0.5, {.hz = 2093, .amp = 0.1, .shape = {.attack = 0.002, .decay = 0.15}});
    return Finish(t, 0.7);
}

Pcm SlideWhistle() {
    Track t(1.0);
    Shape s{.attack = 0.03, .release = 0.12};
    Add(t, 0, 0.95, {.hz = 700, .toHz = 1800, .glide = 0.45, .thenHz = 900, .amp = 0.5,
                     .shape = s, .vibHz = 6, .vib = 0.01});
    AddNoise(t, 0, 0.95, {.hz = 1500, .amp = 0.05, .shape = s});
    return Finish(t, 0.45);
}

Pcm Match() {
    Track t(1.2);
    AddNoise(t, 0, 0.12, {.hz = 2500, .toHz = 4500, .q = 1.2, .amp = 0.8,
                          .shape = {.attack = 0.002, .decay = 0.04, .release = 0.03}});
    AddNoise(t, 0.08, 1.1, {.pass = Pass::Low, .hz = 500, .toHz = 900, .amp = 0.8,
                            .shape = {.attack = 0.12, .decay = 0.6, .release = 0.3}});
    Noise crackle(17);
    for (int i = 0; i < 10; ++i) Tick(t, 0.15 + 0.85 * crackle.Unit(), 3000, 0.5 * crackle.Unit(), 0.003);
    return Finish(t, 0.8);
}

Pcm Buzzer() {
    Track t(0.7);
    for (double at : {0.0, 0.32}) {
        Shape s{.attack = 0.005, .release = 0.03};
        // The two waves are 3 Hz apart, 155 and 158, so they drift against each other instead of
        // fusing into one clean tone. That is what makes the buzz harsh.
        Add(t, at, 0.26, {.wave = Wave::Square, .hz = 155, .amp = 0.35, .shape = s});
        Add(t, at, 0.26, {.wave = Wave::Saw, .hz = 158, .amp = 0.25, .shape = s});
    }
    return Finish(t, 0.55);
}

Pcm BikeBell() {
    Track t(0.9);
    for (double at : {0.0, 0.18}) {
        Add(t, at, 0.7, {.hz = 3100, .amp = 0.3,
                         .shape = {.attack = 0.001, .decay = 0.25, .release = 0.1}, .tremHz = 18, .trem = 0.5});
        // 4470 Hz is about 1.44 times 3100 Hz, not a whole multiple, and that mismatch makes the
        // ring metallic. The second strike comes at 0.18 s, while the first is still sounding.
        Add(t, at, 0.5, {.hz = 4470, .amp = 0.18, .shape = {.attack = 0.001, .decay = 0.15, .release = 0.1}});
    }
    return Finish(t, 0.55);
}

Pcm Bonk() {
    Track t(0.6);
    Add(t, 0, 0.4, {.hz = 300, .toHz = 150, .glide = 0.08, .amp = 0.7,
                    .shape = {.attack = 0.001, .decay = 0.12, .release = 0.05}});
    // 810 Hz is 2.7 times the 300 Hz of the body tone; a partial that is not a whole multiple
    // reads as a hollow knock rather than a note.
    Add(t, 0, 0.15, {.hz = 810, .toHz = 500, .amp = 0.25, .shape = {.attack = 0.001, .decay = 0.05, .release = 0.03}});
    AddNoise(t, 0, 0.05, {.pass = Pass::Low, .hz = 2000, .amp = 0.4, .shape = {.attack = 0.0005, .decay = 0.015}});
    Add(t, 0.05, 0.5, {.wave = Wave::Triangle, .hz = 220, .amp = 0.15,
                       .shape = {.attack = 0.01, .decay = 0.2, .release = 0.1}, .vibHz = 9, .vib = 0.03});
    return Finish(t, 0.7);
}

// Morning: a soft harp run, then birds.
Pcm NextDay() {
    Track t(1.3);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        // The notes start 0.06 s apart but last 0.6 s each, so all five of the C major chord are
        // sounding together by 0.24 s.
        double at = i * 0.06, hz = Midi(notes[i]);
        Add(t, at, 0.6, {.wave = Wave::Triangle, .hz = hz, .amp = 0.25,
                         .shape = {.attack = 0.002, .decay = 0.25, .release = 0.1}});
        Add(t, at, 0.3, {.hz = hz * 2, .amp = 0.06, .shape = {.attack = 0.002, .decay = 0.1}});
    }
    const double chirps[][2] = {{0.5, 2600}, {0.58, 2900}, {0.9, 2500}, {0.97, 2800}, {1.04, 3100}};
    for (const auto& [at, hz] : chirps)
        Add(t, at, 0.06, {.hz = hz, .toHz = hz * 1.5, .amp = 0.3,
                          .shape = {.attack = 0.004, .release = 0.025}, .vibHz = 40, .vib = 0.03});
    return Finish(t, 0.6);
}

Pcm PartyPopper() {
    Track t(1.3);
    AddNoise(t, 0, 0.08, {.hz = 1200, .q = 0.6, .amp = 1, .shape = {.attack = 0.001, .decay = 0.03, .release = 0.02}});
    Add(t, 0, 0.1, {.hz = 200, .toHz = 80, .amp = 0.6, .shape = {.attack = 0.001, .decay = 0.04}});
    Add(t, 0.06, 0.4, {.hz = 1200, .toHz = 2400, .glide = 0.3, .amp = 0.2,
                       .shape = {.attack = 0.02, .release = 0.1}, .vibHz = 12, .vib = 0.02});
    Noise confetti(22);
    for (int i = 0; i < 14; ++i) Bell(t, 0.08 + 0.72 * confetti.Unit(), 2000 + 3000 * confetti.Unit(), 0.15, 0.12);
    return Finish(t, 0.75);
}

Pcm Meow() {
    Track t(0.8);
    Mew(t, 0, 0.7, 480, 820, 520, 0.5);
    return Finish(t, 0.55);
}

Pcm Purr() {
    Track t(1.2);
    Shape s{.attack = 0.15, .release = 0.35};
    // Noise and saw carry the same 24 Hz tremolo at the same depth, so they pulse as one source.
    // Changing one rate alone would pull them apart.
    AddNoise(t, 0, 1.2, {.pass = Pass::Low, .hz = 350, .q = 0.9, .amp = 0.9, .shape = s, .tremHz = 24, .trem = 0.9});
    Add(t, 0, 1.2, {.wave = Wave::Saw, .hz = 60, .amp = 0.2, .shape = s, .tremHz = 24, .trem = 0.9});
    return Finish(t, 0.6);
}

Pcm Car() {
    Track t(1.45);
    Shape horn{.attack = 0.005, .release = 0.03};
    Add(t, 0, 0.28, {.wave = Wave::Square, .hz = 370, .amp = 0.3, .shape = horn});
    Add(t, 0, 0.28, {.wave = Wave::Square, .hz = 466, .amp = 0.25, .shape = horn});
    // Engine and road noise share this slow swell and fade, so both seem to pass at the same
    // moment. Starting at 0.2 s, they overlap the end of the horn, which stops at 0.28 s.
    Shape pass{.attack = 0.4, .release = 0.6};
    // Doppler: the engine rises as it nears and drops once it has gone by.
    Add(t, 0.2, 1.2, {.wave = Wave::Saw, .hz = 85, .toHz = 110, .glide = 0.55, .thenHz = 70, .amp = 0.45,
                      .shape = pass, .tremHz = 30, .trem = 0.3});
    AddNoise(t, 0.2, 1.2, {.pass = Pass::Low, .hz = 400, .toHz = 1400, .amp = 0.5, .shape = pass});
    return Finish(t, 0.7);
}

Pcm Shutter() {
    Track t(0.9);
    // The half sine makes the rattle swell and die away: the level is about 0.03 at k = 0, 0.5 at
    // k = 12 and 0.03 again at k = 24. The added 0.5 keeps the curve symmetrical and the end ticks
    // above zero. The last tick falls at 0.72 s, just ahead of the closing thump at 0.78 s.
    for (int k = 0; k < 25; ++k) Tick(t, k * 0.03, 1800, 0.5 * std::sin(kPi * (k + 0.5) / 25), 0.006, 4);
    AddNoise(t, 0, 0.8, {.pass = Pass::Low, .hz = 200, .amp = 0.3, .shape = {.attack = 0.1, .release = 0.3}});
    Add(t, 0.78, 0.1, {.hz = 140, .toHz = 90, .amp = 0.4, .shape = {.attack = 0.001, .decay = 0.04}});
    return Finish(t, 0.8);
}

Pcm Brakes() {
    Track t(1.0);
    Shape s{.attack = 0.03, .release = 0.25};
    Add(t, 0, 0.95, {.wave = Wave::Square, .hz = 1900, .toHz = 1500, .amp = 0.25,
                     .shape = s, .vibHz = 23, .vib = 0.02});
    // This layer is 1.5 times the first at both ends, 2850 over 1900 Hz and 2250 over 1500 Hz, so
    // the two slide down a fifth apart. Their different vibrato rates keep the screech uneven.
    Add(t, 0, 0.95, {.hz = 2850, .toHz = 2250, .amp = 0.2, .shape = s, .vibHz = 17, .vib = 0.015});
    AddNoise(t, 0, 0.95, {.hz = 2200, .q = 2, .amp = 0.35, .shape = s});
    return Finish(t, 0.55);
}

Pcm Jackpot() {
    Track t(1.4);
    const double rise[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) {
        Shape s{.attack = 0.002, .decay = 0.06, .release = 0.02};
        Add(t, i * 0.06, 0.08, {.wave = Wave::Square, .hz = rise[i], .amp = 0.2, .shape = s});
        Add(t, i * 0.06, 0.08, {.hz = rise[i], .amp = 0.3, .shape = s});
    }
    const double coins[] = {2637, 2960, 3136, 2794};
    // Sixteen clinks cycle through the four pitches while the level drops from 0.3 to about 0.14.
    // The factor 1 - i * 0.035 goes below zero from i = 29, which limits how far the loop can
    // grow.
    for (int i = 0; i < 16; ++i) Clink(t, 0.25 + i * 0.06, coins[i % 4], 0.3 * (1 - i * 0.035));
    return Finish(t, 0.7);
}

Pcm PowerOn() {
    Track t(0.75);
    Add(t, 0, 0.7, {.wave = Wave::Saw, .hz = 60, .toHz = 120, .glide = 0.35, .amp = 0.15,
                    .shape = {.attack = 0.05, .release = 0.2}});
    // A C major scale in MIDI note numbers, one note every 0.05 s. It is over at 0.4 s, and the
    // closing fifth of 84 and 91 answers at 0.42 s.
    const int scale[] = {72, 74, 76, 77, 79, 81, 83, 84};
    for (int i = 0; i < 8; ++i)
        Add(t, i * 0.05, 0.05, {.wave = Wave::Square, .hz = Midi(scale[i]), .amp = 0.2,
                                .shape = {.attack = 0.002, .decay = 0.03, .release = 0.01}});
    for (int note : {84, 91})
        Add(t, 0.42, 0.3, {.wave = Wave::Square, .hz = Midi(note), .amp = 0.15,
                           .shape = {.attack = 0.002, .decay = 0.1, .release = 0.05}});
    return Finish(t, 0.65);
}

Pcm QuizStart() {
    Track t(1.3);
    const int phrase[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) Mallet(t, i * 0.1, Midi(phrase[i]), 0.4, 0.2);
    Mallet(t, 0.45, Midi(84), 0.45, 0.4);
    // Tick, tock: the clock starts.
    for (const auto& [at, hz] : {std::pair{0.8, 1800.0}, std::pair{1.05, 1400.0}}) {
        Add(t, at, 0.08, {.hz = hz, .amp = 0.35, .shape = {.attack = 0.0005, .decay = 0.015}});
        Tick(t, at, hz * 1.5, 0.3);
    }
    return Finish(t, 0.65);
}

Pcm Question() {
    Track t(0.8);
    Mallet(t, 0, Midi(79), 0.45, 0.25);
    // The pitch climbs a fifth, from 880 to 1318.5 Hz, in 0.18 s, much as a voice rises at the end
    // of a question.
    Add(t, 0.16, 0.6, {.wave = Wave::Triangle, .hz = 880, .toHz = 1318.5, .glide = 0.18, .amp = 0.45,
                       .shape = {.attack = 0.005, .decay = 0.3, .release = 0.1}, .vibHz = 6, .vib = 0.01});
    return Finish(t, 0.65);
}

// A plain function pointer lets the table below be constexpr, which std::function would not.
struct Recipe {
    const char* name;
    Pcm (*make)();
};

// The position in this table is the effect's number: 0 is Pop, 1 is Dash and 22 is PartyPopper.
// New entries belong at the end, since an insertion renumbers everything after it. The array size
// catches too many entries, but with too few the rest are zero-filled, and Effect would then call
// a null pointer.
constexpr std::array<Recipe, kEffectCount> kEffects = {{
    {"pop: an item placed or tapped", Pop},
    {"whoosh: a cat dashes off", Dash},
    {"sad tune: a failure", Failure},
    {"fanfare: a stage cleared", Fanfare},
    {"kitten found", KittenFound},
    {"hiss: a cat turns angry", AngryHiss},
    {"start bell: a microgame begins", StartBell},
    {"boing: the mole pops out", Mole},
    {"coin drop: into the telephone", Coin},
    {"woof woof: the dog", Bark},
    {"twinkle (spare)", Sparkle},
    {"splash: a puddle forms", Splash},
    {"spring: a startled leap", Leap},
    {"soft bell (spare)", SoftBell},
    {"flurry: a hurried panic", Flurry},
    {"ding-dong: a right answer", Correct},
    {"slide whistle (spare)", SlideWhistle},
    {"match: struck and lit", Match},
    {"buzzer: a wrong choice", Buzzer},
    {"bicycle bell (spare)", BikeBell},
    {"bonk: the tub lands", Bonk},
    {"harp and birds: the next day", NextDay},
    {"party popper: a celebration", PartyPopper},
    {"meow (spare)", Meow},
    {"purr (spare)", Purr},
    {"car: honks and drives through", Car},
    {"rattle: a shop shutter opens", Shutter},
    {"screech: a car brakes", Brakes},
    {"jackpot: the machine pays out", Jackpot},
    {"power on: a machine starts", PowerOn},
    {"tick tock: the memory quiz begins", QuizStart},
    {"question: the next one appears", Question},
}};

// ---- The tune ------------------------------------------------------------------------
// 16 bars of 4/4 at 105 bpm in C major, about 36.6 s: a mallet melody over a soft pad,
// a round bass, a soft kick and shaker, and in the second half a brush and a quiet
// arpeggio. Notes repeat a lot, so each distinct one is rendered once and stamped in.

constexpr double kBeat = 60.0 / 105;
// An eighth is about 0.286 s and a bar about 2.286 s. Every position in the tune is built from
// these, so a change of tempo in kBeat moves all the parts together.
constexpr double kEighth = kBeat / 2;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;

// Pitches here are MIDI note numbers. The three tones are voiced within 55 to 67 for all five
// chords, so the pad stays in one register while the bass moves below it.
struct Chord {
    int root;  // bass note
    std::array<int, 3> tones;
};
// These values index kChords, so the two lists have to keep the same order.
enum ChordName { kC, kAm, kF, kG, kEm };
constexpr std::array<Chord, 5> kChords = {{
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}}};
constexpr std::array<ChordName, kBars> kProgression = {kC, kAm, kF, kG, kC, kEm, kF, kG,
                                                      kF, kG, kEm, kAm, kF, kG, kC, kG};

// For example {3, 4, 2, 71} is the note B in the fourth bar, starting on its fifth eighth and
// lasting two. Bars and slots count from 0, and slots run to 7. Slots that no note covers are
// rests, such as slot 3 of that bar.
struct Note {
    int bar, slot, length, midi;  // slot and length in eighths
};
constexpr Note kMelody[] = {
    {0, 0, 2, 76}, {0, 2, 2, 79}, {0, 4, 1, 81}, {0, 5, 1, 79}, {0, 6, 2, 76},
    {1, 0, 2, 72}, {1, 2, 2, 76}, {1, 4, 1, 74}, {1, 5, 1, 72}, {1, 6, 2, 69},
    {2, 0, 1, 69}, {2, 1, 1, 72}, {2, 2, 2, 77}, {2, 4, 2, 76}, {2, 6, 1, 74}, {2, 7, 1, 72},
    {3, 0, 3, 74}, {3, 4, 2, 71}, {3, 6, 2, 67},
    {4, 0, 2, 76}, {4, 2, 2, 79}, {4, 4, 2, 84}, {4, 6, 1, 83}, {4, 7, 1, 81},
    {5, 0, 2, 79}, {5, 2, 2, 76}, {5, 4, 2, 71}, {5, 6, 2, 76},
    {6, 0, 1, 77}, {6, 1, 1, 76}, {6, 2, 1, 74}, {6, 3, 1, 72}, {6, 4, 2, 69}, {6, 6, 2, 74},
    {7, 0, 2, 67}, {7, 2, 2, 71}, {7, 4, 4, 74},
    {8, 0, 3, 81}, {8, 3, 1, 79}, {8, 4, 2, 77}, {8, 6, 2, 81},
    {9, 0, 3, 79}, {9, 3, 1, 77}, {9, 4, 2, 76}, {9, 6, 2, 74},
    {10, 0, 1, 76}, {10, 1, 1, 79}, {10, 2, 2, 83}, {10, 4, 2, 79}, {10, 6, 2, 76},
    {11, 0, 2, 81}, {11, 2, 2, 76}, {11, 4, 2, 72}, {11, 6, 2, 76},
    {12, 0, 2, 77}, {12, 2, 2, 81}, {12, 4, 2, 84}, {12, 6, 2, 81},
    {13, 0, 2, 83}, {13, 2, 2, 79}, {13, 4, 2, 74}, {13, 6, 2, 71},
    {14, 0, 1, 72}, {14, 1, 1, 76}, {14, 2, 1, 79}, {14, 3, 3, 84}, {14, 6, 2, 79},
    {15, 0, 2, 79}, {15, 2, 1, 77}, {15, 3, 1, 76}, {15, 4, 2, 74}, {15, 6, 2, 71},
};

// Bass per bar: {slot, length, interval above the root}.
constexpr int kBassLine[][3] = {{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}};
// One entry for each eighth of a bar, picking from Chord::tones, so values have to stay within 0
// to 2. The pattern runs up and back down the chord twice.
constexpr int kArpeggio[] = {0, 1, 2, 1, 0, 1, 2, 1};

// The tune's parts, each one sound of (a, b); Stamps below keeps and reuses them.
Track Melody(int midi, int eighths) {
    // The extra 0.25 s lets a note ring on into the next: two eighths take 0.571 s, but the
    // rendered note lasts 0.821 s.
    const double hz = Midi(midi), seconds = eighths * kEighth + 0.25;
    Track t(seconds);
    Add(t, 0, seconds, {.hz = hz, .amp = 0.3,
                        .shape = {.attack = 0.01, .decay = 0.45, .release = 0.08}, .vibHz = 5, .vib = 0.003});
    Add(t, 0, 0.3, {.wave = Wave::Triangle, .hz = hz * 2, .amp = 0.04,
                    .shape = {.attack = 0.003, .decay = 0.12, .release = 0.03}});
    return t;
}

Track Bass(int midi, int eighths) {
    // The tail is just 0.05 s here, because low notes that overlap for long turn muddy.
    const double hz = Midi(midi), seconds = eighths * kEighth + 0.05;
    Track t(seconds);
    Add(t, 0, seconds, {.wave = Wave::Triangle, .hz = hz, .amp = 0.36,
                        .shape = {.attack = 0.005, .decay = 0.35, .release = 0.06}});
    return t;
}

// The length argument goes unused, since the note has a fixed 0.35 s, slightly more than an
// eighth. The part functions share one signature so that Make can pass the same two numbers to
// each.
Track Arpeggio(int midi, int) {
    Track t(0.35);
    Add(t, 0, 0.35, {.wave = Wave::Triangle, .hz = Midi(midi), .amp = 0.05,
                     .shape = {.attack = 0.002, .decay = 0.12, .release = 0.04}});
    return t;
}

// The first argument is a ChordName index here, not a MIDI note as in Melody, Bass and Arpeggio.
Track Pad(int chord, int) {
    const double seconds = kBar + 0.6;  // rings on under the next chord's attack
    Track t(seconds);
    for (int midi : kChords[size_t(chord)].tones)
        Add(t, 0, seconds, {.hz = Midi(midi), .amp = 0.06, .shape = {.attack = 0.35, .release = 0.6}});
    return t;
}

Track Kick(int, int) {
    Track t(0.25);
    Add(t, 0, 0.25, {.hz = 130, .toHz = 48, .glide = 0.09, .amp = 0.3,
                     .shape = {.attack = 0.002, .decay = 0.09, .release = 0.04}});
    return t;
}

Track Shaker(int, int) {
    Track t(0.06);
    AddNoise(t, 0, 0.06, {.pass = Pass::High, .hz = 7000, .amp = 0.07, .shape = {.attack = 0.004, .decay = 0.02}});
    return t;
}

Track Brush(int, int) {
    Track t(0.18);
    AddNoise(t, 0, 0.18, {.hz = 2800, .q = 0.6, .amp = 0.1,
                          .shape = {.attack = 0.003, .decay = 0.06, .release = 0.04}});
    return t;
}

enum class Part { Melody, Bass, Arpeggio, Pad, Kick, Shaker, Brush };

Track Make(Part part, int a, int b) {
    switch (part) {
    case Part::Melody: return Melody(a, b);
    case Part::Bass: return Bass(a, b);
    case Part::Arpeggio: return Arpeggio(a, b);
    case Part::Pad: return Pad(a, b);
    case Part::Kick: return Kick(a, b);
    case Part::Shaker: return Shaker(a, b);
    case Part::Brush: return Brush(a, b);
    }
    // All enumerators return above, so this is reached only by a value outside the enum; it yields
    // a zero-length track.
    return Track(0);
}

// Mixes parts into a track, rendering each distinct (part, a, b) once.
class Stamps {
public:
    // Holds a reference to the output track, which therefore has to outlive this object.
    explicit Stamps(Track& out) : out_(out) {}
    void Put(double at, Part part, int a = 0, int b = 0) {
        // The key must contain everything a part's sound depends on, or one rendering would be
        // reused for another. Bars 0, 4 and 14 share the C chord, so their pad is rendered once
        // and mixed in three times.
        const auto key = std::tuple{part, a, b};
        auto it = made_.find(key);
        // The lookup comes first because the arguments of emplace are evaluated before it checks
        // the key: calling it directly would render the part again on each Put and throw the
        // result away.
        if (it == made_.end()) it = made_.emplace(key, Make(part, a, b)).first;
        Mix(out_, at, it->second);
    }

private:
    Track& out_;
    std::map<std::tuple<Part, int, int>, Track> made_;
};

}  // namespace

Pcm Effect(int number) {
    // An unknown number gives empty Pcm instead of reading past the table; EffectName applies the
    // same bounds.
    if (number < 0 || number >= kEffectCount) return {};
    return kEffects[size_t(number)].make();
}

const char* EffectName(int number) {
    if (number < 0 || number >= kEffectCount) return "unknown";
    return kEffects[size_t(number)].name;
}

Pcm Click() {
    Track t(0.06);
    Add(t, 0, 0.05, {.hz = 1600, .toHz = 1100, .glide = 0.02, .amp = 0.6, .shape = {.attack = 0.001, .decay = 0.012}});
    Tick(t, 0, 4000, 0.4, 0.004);
    return Finish(t, 0.5);
}

Pcm Typing() {
    Track t(0.045);
    Tick(t, 0, 3200, 0.8, 0.005);
    Add(t, 0, 0.02, {.hz = 2400, .amp = 0.2, .shape = {.attack = 0.0005, .decay = 0.006}});
    Add(t, 0, 0.035, {.hz = 250, .amp = 0.25, .shape = {.attack = 0.0005, .decay = 0.008}});
    return Finish(t, 0.4);
}

Pcm Tune() {
    Track tune(kBars * kBar, true);
    Stamps stamps(tune);
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBar;
        const ChordName name = kProgression[size_t(bar)];
        const Chord& chord = kChords[size_t(name)];
        // Bars 8 to 15 add the brush and the arpeggio; all other parts play from the start.
        const bool second = bar >= kBars / 2;
        stamps.Put(start, Part::Pad, name);
        // Over the C chord, root 48, this gives 48 for three eighths, 48 again for one, then the
        // fifth 55 and the octave 60 for two each, which fills the eight eighths.
        for (const auto& [slot, length, interval] : kBassLine)
            stamps.Put(start + slot * kEighth, Part::Bass, chord.root + interval, length);
        for (int beat = 0; beat < 4; ++beat) {
            const double at = start + beat * kBeat;
            // Counting from 0, the kick falls on beats 0 and 2 and the brush on 1 and 3. The
            // shaker comes an eighth after each beat, filling the gaps between them.
            if (beat % 2 == 0) stamps.Put(at, Part::Kick);
            if (beat % 2 == 1 && second) stamps.Put(at, Part::Brush);
            stamps.Put(at + kEighth, Part::Shaker);
        }
        // Adding 12 lifts the arpeggio an octave above the pad that holds the same tones: over C
        // it plays 72, 76, 79, 76 and repeats.
        if (second)
            for (int slot = 0; slot < 8; ++slot)
                stamps.Put(start + slot * kEighth, Part::Arpeggio, chord.tones[size_t(kArpeggio[slot])] + 12);
    }
    // The melody carries its own bar numbers, so it is placed outside the bar loop. {3, 4, 2, 71}
    // lands at 3 * 2.286 + 4 * 0.286, which is 8 s.
    for (const Note& n : kMelody) stamps.Put(n.bar * kBar + n.slot * kEighth, Part::Melody, n.midi, n.length);
    return Finish(tune, 0.5);
}

namespace {
AudioClip FromPcm(std::string name, Pcm (*make)(), double length) {
    // The clip is given a callback instead of finished samples, and the lambda copies just the
    // function pointer, so it depends on nothing that could go out of scope.
    return AudioClips::Make(std::move(name), [make] { return make().samples; }, length);
}

// Headless clip lengths are nominal: nothing in the game reads them.
struct Clips {
    std::vector<AudioClip> effects;
    AudioClip click = FromPcm("click", Click, 0.1);
    AudioClip typing = FromPcm("typing", Typing, 0.05);
    AudioClip music = FromPcm("bgm", Tune, 32.0);

    Clips() {
        effects.reserve(kEffectCount);
        // i is captured by value, so each clip keeps its own number after the loop has moved on.
        for (int i = 0; i < kEffectCount; ++i)
            effects.push_back(AudioClips::Make("se" + std::to_string(i), [i] { return Effect(i).samples; }, 1.0));
        AudioClips::Register(&music);
        // Addresses are taken once the vector is complete. Appending to effects later could move
        // its elements and leave the registered pointers dangling, and copying a Clips would not
        // register the copy's clips.
        for (AudioClip& e : effects) AudioClips::Register(&e);
        AudioClips::Register(&click);
        AudioClips::Register(&typing);
    }
};
Clips& Table() {
    // A function-local static is built on the first call, so code in another source file that asks
    // for a clip during its own static initialisation still finds the table ready.
    static Clips c;
    return c;
}
// Registered before main, so a device opened at start-up finds them all.
[[maybe_unused]] Clips& registered = Table();
}  // namespace

AudioClip* EffectClip(int number) {
    // Returns null outside the table, so callers have to check. Other pointers stay valid until
    // the static table is destroyed at exit, and must not be deleted.
    auto& e = Table().effects;
    return number >= 0 && number < static_cast<int>(e.size()) ? &e[size_t(number)] : nullptr;
}
AudioClip* ClickClip() { return &Table().click; }
AudioClip* TypingClip() { return &Table().typing; }
AudioClip* MusicClip() { return &Table().music; }

}  // namespace SoundBank
