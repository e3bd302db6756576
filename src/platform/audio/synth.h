#pragma once
// The engine's sound synthesis: oscillators, filtered noise, envelopes and a float mix,
// rendered to 16-bit samples. Pure and deterministic (no device, no files), so a game's
// sound bank can be made on a background thread at start-up and tested headless.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Synth {

constexpr int kSampleRate = 44100;

// Mono 16-bit samples at kSampleRate.
struct Pcm {
    std::vector<int16_t> samples;
    double Seconds() const { return double(samples.size()) / kSampleRate; }
};

enum class Wave { Sine, Triangle, Square, Saw };

enum class Pass { Low, Band, High };

// Deterministic white noise (xorshift), in [-1, 1).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(int32_t(state_)) * (1.0f / 2147483648.0f);
    }
    // In [0, 1).
    double Unit() { return 0.5 + 0.5 * Next(); }

private:
    uint32_t state_;
};

struct Shape {
    double attack = 0.004;
    double decay = 0;      // time constant in seconds; 0 holds the level
    double release = 0.01; // fade over the note's last seconds, so nothing clicks
};

// A float mix. A looping track wraps sounds that run past its end round to its start,
// which makes the loop seamless.
struct Track {
    std::vector<float> s;
    bool loop = false;
    Noise noise{0x2545F491u};

    explicit Track(double seconds, bool looping = false) : s(size_t(std::lround(seconds * kSampleRate))), loop(looping) {}

    // Calls add(dst, count) on the samples from `at` on: once, or twice when a looping
    // track wraps. A whole block per call keeps the per-sample loops tight.
    template <class AddBlock>
    void Span(double at, long length, AddBlock add) {
        const long size = long(s.size());
        long start = std::lround(at * kSampleRate);
        if (loop && size > 0) {
            start %= size;
            if (start < 0) start += size;
            length = std::min(length, size);
        }
        if (start < 0 || start >= size || length <= 0) return;
        const long first = std::min(length, size - start);
        add(s.data() + start, first);
        if (loop && length > first) add(s.data(), length - first);
    }
};

struct Tone {
    Wave wave = Wave::Sine;
    double hz = 440;
    double toHz = 0;   // glide target; 0 holds the pitch
    double glide = 0;  // seconds to reach toHz; 0 takes the whole note
    double thenHz = 0; // after the glide, on to this pitch by the note's end
    double amp = 0.5;
    Shape shape;
    double vibHz = 0, vib = 0;   // vibrato rate and depth (fraction of the pitch)
    double tremHz = 0, trem = 0; // tremolo rate and depth (0..1)
};

struct Hiss {
    Pass pass = Pass::Band;
    double hz = 2000;  // cutoff or centre
    double toHz = 0;   // swept there over the whole burst; 0 holds it
    double q = 0.7;
    double amp = 0.3;
    Shape shape;
    double tremHz = 0, trem = 0;
};

// A voice over `seconds` from `at`.
void Add(Track& out, double at, double seconds, const Tone& t);
// A burst of filtered noise.
void AddNoise(Track& out, double at, double seconds, const Hiss& h);
// Adds another track's samples at `at`.
void Mix(Track& out, double at, const Track& clip);
// A struck bar: a sine with a quick, high overtone (marimba-like).
void Mallet(Track& t, double at, double hz, double amp, double ring = 0.3);
// A small bell: inharmonic partials, the high ones dying first.
void Bell(Track& t, double at, double hz, double amp, double ring = 0.4);
// A short metallic clink (coins, the slot machine).
void Clink(Track& t, double at, double hz, double amp);
// A tiny filtered tick of noise.
void Tick(Track& t, double at, double hz, double amp, double decay = 0.004, double q = 1.5);
double Midi(int note);
// Scales the mix to `peak` of full scale and rounds it to 16 bits.
Pcm Finish(Track& t, double peak);

}  // namespace Synth
