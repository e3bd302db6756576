#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr double kSr = kSampleRate;
constexpr double kPi = std::numbers::pi;
constexpr float kPiF = std::numbers::pi_v<float>;

// ---- Oscillators -------------------------------------------------------------------
// A 32-bit fixed-point phase wraps by itself. Sines and low triangles are computed from
// it (the loops over them vectorize); the other waves read one period from a table,
// band-limited by summing a few harmonics so bright notes do not alias.


constexpr int kTableBits = 11;
constexpr int kTableSize = 1 << kTableBits;
constexpr double kPhasePerHz = 4294967296.0 / kSr;  // phase step of 1 Hz

struct WaveTables {
    std::array<float, kTableSize + 1> triangle{}, square{}, saw{};

    WaveTables() {
        Fill(triangle, 2, 15, true);
        Fill(square, 2, 9, false);
        Fill(saw, 1, 12, false);
    }
    // Harmonics 1, 1 + every, ... up to last, at 1/k (1/k^2 with alternating signs for
    // the triangle), scaled to a peak of 1.
    static void Fill(std::array<float, kTableSize + 1>& t, int every, int last, bool triangle) {
        float peak = 0;
        for (int i = 0; i < kTableSize; ++i) {
            double x = 2 * kPi * i / kTableSize, v = 0;
            for (int k = 1, sign = 1; k <= last; k += every, sign = -sign)
                v += triangle ? sign * std::sin(k * x) / (k * k) : std::sin(k * x) / k;
            t[size_t(i)] = float(v);
            peak = std::max(peak, std::abs(t[size_t(i)]));
        }
        for (int i = 0; i < kTableSize; ++i) t[size_t(i)] /= peak;
        t[kTableSize] = t[0];
    }
};

const float* Table(Wave wave) {
    static const WaveTables tables;
    switch (wave) {
    case Wave::Sine: break;  // computed, never read
    case Wave::Triangle: return tables.triangle.data();
    case Wave::Square: return tables.square.data();
    case Wave::Saw: return tables.saw.data();
    }
    return nullptr;
}

inline float Read(const float* t, uint32_t phase) {
    uint32_t i = phase >> (32 - kTableBits);
    float f = float(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / float(1u << (32 - kTableBits)));
    return t[i] + (t[i + 1] - t[i]) * f;
}

// The phase as a signed fraction of half a period, in [-1, 1).
inline float HalfTurns(uint32_t phase) { return float(int32_t(phase)) * (1.0f / 2147483648.0f); }

inline float Sine(uint32_t phase) {
    // sin(pi u) = sign(u) cos(pi (1/2 - |u|)); the even polynomial is good to about 1e-6.
    const float u = HalfTurns(phase), x = kPiF * (0.5f - std::abs(u)), x2 = x * x;
    const float c =
        1 + x2 * (-1 / 2.f + x2 * (1 / 24.f + x2 * (-1 / 720.f + x2 * (1 / 40320.f + x2 * (-1 / 3628800.f)))));
    return std::copysign(c, u);
}

// How a voice makes its wave: computed (sine; triangle, whose naive form only aliases
// audibly on high notes) or read from a band-limited table.
enum class Kernel { Sine, Triangle, Table };

template <Kernel K>
inline float Osc(uint32_t phase, const float* table) {
    if constexpr (K == Kernel::Sine) return Sine(phase);
    if constexpr (K == Kernel::Triangle) return 1 - 2 * std::abs(HalfTurns(phase + (1u << 30)));
    return Read(table, phase);
}

inline uint32_t Step(double hz) { return uint32_t(int64_t(hz * kPhasePerHz)); }


// ---- Filter: a state-variable filter in the trapezoidal form, stable at any cutoff ----


class Svf {
public:
    void Set(double hz, double q) {
        hz = std::clamp(hz, 20.0, 0.45 * kSr);
        double g = std::tan(kPi * hz / kSr);
        k_ = float(1 / q);
        a1_ = float(1 / (1 + g * (g + k_)));
        a2_ = float(g * a1_);
        a3_ = float(g * a2_);
    }
    float Run(float x, Pass pass) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (pass) {
        case Pass::Low: return v2;
        case Pass::Band: return v1;
        case Pass::High: return x - k_ * v1 - v2;
        }
        return 0;
    }

private:
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// ---- Gain: linear attack, exponential decay, linear release at the very end, tremolo ----


// Sounds are computed in blocks of this many samples: gain, pitch and cutoff are worked
// out at the block edges and ramp in between. Smooth to the ear, and it keeps pow, tan
// and the envelope's branches out of the per-sample loops.
constexpr int kControl = 16;

// The gain of a sound at its sample n, for n that never decreases.
class Gain {
public:
    Gain(const Shape& s, int length, double amp, double tremHz, double trem)
        : attack_(std::max(1, int(s.attack * kSr))),
          release_(std::max(1, int(s.release * kSr))),
          length_(length),
          amp_(float(amp)),
          trem_(float(trem) * 0.5f),
          tremStep_(Step(tremHz)),
          decayStep_(s.decay > 0 ? std::exp(-1 / (s.decay * kSr)) : 1),
          blockDecay_(std::pow(decayStep_, kControl)) {}

    float At(int n) {
        double v = n < attack_ ? double(n) / attack_ : 1;
        // The decay starts once the attack is over.
        int decayed = std::max(0, n - attack_);
        int steps = decayed - decayed_;
        if (steps > 0 && decayStep_ != 1) level_ *= steps == kControl ? blockDecay_ : std::pow(decayStep_, steps);
        decayed_ = decayed;
        v *= level_;
        if (n > length_ - release_) v *= std::max(0.0, double(length_ - n) / release_);
        if (trem_ > 0) v *= 1 - trem_ * (1 + Sine(uint32_t(n) * tremStep_));
        return float(v) * amp_;
    }

private:
    int attack_, release_, length_;
    float amp_, trem_;
    uint32_t tremStep_;
    double decayStep_, blockDecay_, level_ = 1;
    int decayed_ = 0;
};

// Exponential path (pitch or cutoff): from `from` to `to` over `first` samples, then on
// to `then` over the rest. 0 for `to` holds `from`; 0 for `then` holds `to`. Each Next()
// moves `stride` samples on.
class Glide {
public:
    Glide(double from, double to, double then, int first, int length, int stride)
        : value_(from), first_(first), stride_(stride) {
        if (to > 0 && first > 0) step1_ = std::pow(to / from, double(stride) / first);
        if (then > 0 && to > 0 && length > first) step2_ = std::pow(then / to, double(stride) / (length - first));
    }
    bool Moving() const { return step1_ != 1 || step2_ != 1; }
    double Next() {
        double v = value_;
        value_ *= n_ < first_ ? step1_ : step2_;
        n_ += stride_;
        return v;
    }

private:
    double value_, step1_ = 1, step2_ = 1;
    int first_, stride_, n_ = 0;
};

// ---- Tracks and voices ---------------------------------------------------------------



// Adds k samples of kernel K from phase p on, the gain ramping from g by slope per sample.
template <Kernel K>
inline void Block(float* dst, int k, uint32_t p, uint32_t st, float g, float slope, const float* table) {
    for (int j = 0; j < k; ++j, p += st) dst[j] += Osc<K>(p, table) * (g + slope * float(j));
}

template <Kernel K>
void AddWave(Track& out, double at, double seconds, const Tone& t, const float* table) {
    const int n = int(seconds * kSr);
    Gain gain(t.shape, n, t.amp, t.tremHz, t.trem);
    Glide pitch(t.hz, t.toHz, t.thenHz, t.glide > 0 ? int(t.glide * kSr) : n, n, kControl);
    const bool moving = pitch.Moving() || t.vib > 0;
    const uint32_t vibStep = Step(t.vibHz);
    uint32_t phase = 0, step = Step(t.hz);
    float level = gain.At(0);
    int done = 0;
    out.Span(at, n, [&](float* dst, long count) {
        for (long i = 0; i < count;) {
            const int k = int(std::min<long>(kControl, count - i));
            if (moving) {
                double hz = pitch.Next();
                if (t.vib > 0) hz *= 1 + t.vib * Sine(uint32_t(done) * vibStep);
                step = Step(hz);
            }
            done += k;
            const float next = gain.At(done), slope = (next - level) / k;
            // A full block has a fixed length, which lets the compiler vectorize it.
            if (k == kControl) Block<K>(dst + i, kControl, phase, step, level, slope, table);
            else Block<K>(dst + i, k, phase, step, level, slope, table);
            phase += uint32_t(k) * step;
            level = next;
            i += k;
        }
    });
}
}  // namespace

void Add(Track& out, double at, double seconds, const Tone& t) {
    const double highest = std::max({t.hz, t.toHz, t.thenHz});
    if (t.wave == Wave::Sine) AddWave<Kernel::Sine>(out, at, seconds, t, nullptr);
    else if (t.wave == Wave::Triangle && highest < 500) AddWave<Kernel::Triangle>(out, at, seconds, t, nullptr);
    else AddWave<Kernel::Table>(out, at, seconds, t, Table(t.wave));
}


void AddNoise(Track& out, double at, double seconds, const Hiss& h) {
    const int n = int(seconds * kSr);
    Gain gain(h.shape, n, h.amp, h.tremHz, h.trem);
    Glide cutoff(h.hz, h.toHz, 0, n, n, kControl);
    const bool sweeping = cutoff.Moving();
    Svf filter;
    filter.Set(h.hz, h.q);
    float level = gain.At(0);
    int done = 0;
    out.Span(at, n, [&](float* dst, long count) {
        Noise noise = out.noise;
        Svf f = filter;
        const Pass pass = h.pass;
        float g = level;
        for (long i = 0; i < count;) {
            const int k = int(std::min<long>(kControl, count - i));
            if (sweeping) {
                double hz = cutoff.Next();
                if (done % (2 * kControl) == 0) f.Set(hz, h.q);  // tan() every other block is plenty
            }
            done += k;
            const float next = gain.At(done), slope = (next - g) / k;
            for (int j = 0; j < k; ++j, ++i) {
                dst[i] += f.Run(noise.Next(), pass) * g;
                g += slope;
            }
            g = next;
        }
        out.noise = noise;
        filter = f;
        level = g;
    });
}

// Adds another track's samples at `at`.
void Mix(Track& out, double at, const Track& clip) {
    const float* src = clip.s.data();
    out.Span(at, long(clip.s.size()), [&](float* dst, long count) {
        for (long i = 0; i < count; ++i) dst[i] += src[i];
        src += count;
    });
}

// A struck bar: a sine with a quick, high overtone (marimba-like).
void Mallet(Track& t, double at, double hz, double amp, double ring) {
    Add(t, at, ring * 4, {.hz = hz, .amp = amp, .shape = {.attack = 0.002, .decay = ring, .release = 0.05}});
    Add(t, at, ring, {.hz = hz * 3.93, .amp = amp * 0.18, .shape = {.attack = 0.001, .decay = ring * 0.12}});
}

// A small bell: inharmonic partials, the high ones dying first.
void Bell(Track& t, double at, double hz, double amp, double ring) {
    static constexpr std::array<std::array<double, 3>, 4> kPartials = {{
        {1.0, 1.0, 1.0}, {2.76, 0.45, 0.6}, {5.40, 0.22, 0.35}, {8.93, 0.10, 0.2}}};
    for (const auto& [ratio, level, life] : kPartials) {
        if (hz * ratio > 0.42 * kSr) continue;
        double decay = ring * life;
        Add(t, at, decay * 4, {.hz = hz * ratio, .amp = amp * level,
                               .shape = {.attack = 0.001, .decay = decay, .release = 0.04}});
    }
}

// A short metallic clink (coins, the slot machine).
void Clink(Track& t, double at, double hz, double amp) {
    Add(t, at, 0.3, {.hz = hz, .amp = amp, .shape = {.attack = 0.0005, .decay = 0.07, .release = 0.03}});
    Add(t, at, 0.2, {.hz = hz * 1.5, .amp = amp * 0.7, .shape = {.attack = 0.0005, .decay = 0.045, .release = 0.03}});
    Add(t, at, 0.12, {.hz = hz * 2.02, .amp = amp * 0.4, .shape = {.attack = 0.0005, .decay = 0.025, .release = 0.02}});
}

// A tiny filtered tick of noise.
void Tick(Track& t, double at, double hz, double amp, double decay, double q) {
    AddNoise(t, at, decay * 5, {.hz = hz, .q = q, .amp = amp,
                                .shape = {.attack = 0.0003, .decay = decay, .release = 0.002}});
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Scales the mix to `peak` of full scale and rounds it to 16 bits.
Pcm Finish(Track& t, double peak) {
    if (!t.loop) {
        // The last few milliseconds fade, so a cut-off tail cannot click.
        const size_t fade = std::min<size_t>(t.s.size(), size_t(0.004 * kSr));
        for (size_t i = 0; i < fade; ++i) t.s[t.s.size() - 1 - i] *= float(i) / fade;
    }
    // The bits of |v| order like the values, and an integer maximum vectorizes.
    uint32_t top = 0;
    for (float v : t.s) top = std::max(top, std::bit_cast<uint32_t>(v) & 0x7fffffffu);
    const float loudest = std::bit_cast<float>(top);
    const float gain = loudest > 0 ? float(peak * 32767 / loudest) : 0;
    Pcm pcm;
    pcm.samples.resize(t.s.size());
    for (size_t i = 0; i < t.s.size(); ++i) {
        // Scaled to at most `peak` of full scale, so no clamp is needed.
        float x = t.s[i] * gain;
        pcm.samples[i] = int16_t(int(x + std::copysign(0.5f, x)));
    }
    return pcm;
}

}  // namespace Synth
