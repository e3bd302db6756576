#include "platform/window/mixer_device.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <mutex>
#include <type_traits>

#include "platform/log.h"

namespace {
constexpr double kMadeInline = 2.0;  // seconds: a clip this short is made when first played
void QuietAlsa();

// The SDL_mixer functions the device calls. The page links them in; natively the library
// is loaded when a device first opens (on the worker): linked, it and the codec libraries
// it brings (FluidSynth and all of its own) cost every start milliseconds and a megabyte
// or two before main, and the headless commands never sound.
struct MixApi {
    int(SDLCALL* OpenAudioDevice)(int, Uint16, int, int, const char*, int) = nullptr;
    int(SDLCALL* AllocateChannels)(int) = nullptr;
    void(SDLCALL* CloseAudio)() = nullptr;
    void(SDLCALL* FreeChunk)(Mix_Chunk*) = nullptr;
    int(SDLCALL* HaltChannel)(int) = nullptr;
    int(SDLCALL* PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int(SDLCALL* Playing)(int) = nullptr;
    Mix_Chunk*(SDLCALL* QuickLoad_RAW)(Uint8*, Uint32) = nullptr;
    int(SDLCALL* Volume)(int, int) = nullptr;
};
MixApi mix;  // filled once, before any device is open

bool LoadMixer(std::string& why) {
#ifdef __EMSCRIPTEN__
    mix = {&Mix_OpenAudioDevice, &Mix_AllocateChannels, &Mix_CloseAudio, &Mix_FreeChunk,  &Mix_HaltChannel,
           &Mix_PlayChannelTimed, &Mix_Playing,         &Mix_QuickLoad_RAW, &Mix_Volume};
    (void)why;
    return true;
#else
    static std::once_flag once;
    static std::string error;
    std::call_once(once, [] {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            error = std::string("cannot load SDL_mixer: ") + (e ? e : "libSDL2_mixer-2.0.so.0 not found");
            return;
        }
        MixApi api;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn && error.empty()) error = std::string("SDL_mixer has no ") + name;
        };
        get(api.OpenAudioDevice, "Mix_OpenAudioDevice");
        get(api.AllocateChannels, "Mix_AllocateChannels");
        get(api.CloseAudio, "Mix_CloseAudio");
        get(api.FreeChunk, "Mix_FreeChunk");
        get(api.HaltChannel, "Mix_HaltChannel");
        get(api.PlayChannelTimed, "Mix_PlayChannelTimed");
        get(api.Playing, "Mix_Playing");
        get(api.QuickLoad_RAW, "Mix_QuickLoad_RAW");
        get(api.Volume, "Mix_Volume");
        if (error.empty()) mix = api;
    });
    why = error;
    return error.empty();
#endif
}
}  // namespace

bool& MixerDevice::WarnedFlag() {
    static bool warned = false;
    return warned;
}
bool MixerDevice::Warned() { return WarnedFlag(); }

void MixerDevice::Warn(const std::string& why) {
    bool& warned = WarnedFlag();
    if (warned) return;
    warned = true;
    Log::Warning("no audio device (" + why + "); the game runs silently");
}

namespace {
#ifdef __EMSCRIPTEN__
void QuietAlsa() {}  // the page's sound is the browser's
#else
// ALSA prints its own lines to stderr when there is no sound card; the one warning of
// ours says it. The handler is looked up, not linked: SDL loads ALSA only when present
// (the same library as loaded here, which stays loaded).
void SilentAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (auto set = alsa ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
            set(SilentAlsa);
        return true;
    }();
    (void)done;
}
#endif
}  // namespace

bool MixerDevice::OpenNow(std::string& why) {
    if (!LoadMixer(why)) return false;
    QuietAlsa();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // The clips are mono 16-bit at 44.1 kHz; SDL converts for the hardware.
    if (mix.OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Nothing is made ahead: a start that synthesized every clip would spend its first
// tenth of a second on sounds the player may never hear. A clip is made when first played
// (the long tune on the worker, a short effect on the spot).
void MixerDevice::Begin() {
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] { Work(); });
#endif
}

std::unique_ptr<MixerDevice> MixerDevice::Open() {
    std::string why;
    if (!OpenNow(why)) {
        Warn(why);
        return nullptr;
    }
    std::unique_ptr<MixerDevice> d(new MixerDevice);
    d->state_ = State::Open;
    d->Ready();
    d->Begin();
    return d;
}

std::unique_ptr<MixerDevice> MixerDevice::OpenInBackground() {
    std::unique_ptr<MixerDevice> d(new MixerDevice);
    d->Begin();  // the worker opens the device before it makes any clip (in the page, Poll)
    return d;
}

bool MixerDevice::Ready() {
    if (open_) return true;
    State st = state_;
    if (st == State::Open) {
        open_ = true;
        mixChannels_ = mix.AllocateChannels(16);
        return true;
    }
    if (st == State::Failed && !sources_.empty()) sources_.clear();  // nothing will play them
    return false;
}

bool MixerDevice::Settled() const {
    State st = state_;
    if (st == State::Opening || (st == State::Open && !open_)) return false;
    if (st == State::Failed && (!Warned() || !sources_.empty())) return false;
    for (const auto& [ch, s] : sources_)
        if (s.waiting) return false;
    return true;
}

void MixerDevice::WaitOpen() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [&] { return state_ != State::Opening; });
}

MixerDevice::~MixerDevice() { Close(); }

void MixerDevice::Work() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Opening) {
        lock.unlock();
        std::string why;
        bool ok = OpenNow(why);
        lock.lock();
        why_ = why;
        state_ = ok ? State::Open : State::Failed;
        opened_.notify_all();
        if (!ok) return;
    }
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queued_.empty(); });
        if (stop_) return;
        AudioClip* clip = queued_.front();
        lock.unlock();
        std::vector<short> samples = clip->generate ? clip->generate() : std::vector<short>();
        lock.lock();
        made_[clip] = std::move(samples);
        std::erase(queued_, clip);
    }
}

void MixerDevice::Close() {
    if (state_ == State::Closed) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();  // an open still under way finishes first
    if (state_ == State::Failed) Warn(why_);   // said even when the game closed before it heard
    if (state_ == State::Open) {
        mix.HaltChannel(-1);
        for (auto& [clip, c] : clips_)
            if (c.chunk) mix.FreeChunk(c.chunk);
        mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    clips_.clear();
    sources_.clear();
    open_ = false;
    state_ = State::Closed;
}

Mix_Chunk* MixerDevice::ChunkFor(AudioClip& clip, bool& coming) {
    coming = false;
    if (auto it = clips_.find(&clip); it != clips_.end()) return it->second.chunk;
    std::vector<short> samples;
    bool have = false;
    {
        std::lock_guard lock(mutex_);
        if (auto it = made_.find(&clip); it != made_.end()) {
            samples = std::move(it->second);
            made_.erase(it);
            have = true;
        } else if (clip.length > kMadeInline) {
            if (std::find(queued_.begin(), queued_.end(), &clip) == queued_.end()) queued_.push_back(&clip);
            coming = true;
        }
    }
    if (coming) {
        wake_.notify_one();
        return nullptr;
    }
    if (!have && clip.generate) samples = clip.generate();  // short: a millisecond or so
    Clip& c = clips_[&clip];
    c.samples = std::move(samples);
    if (!c.samples.empty())
        c.chunk = mix.QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                    static_cast<Uint32>(c.samples.size() * sizeof(short)));
    return c.chunk;
}

int MixerDevice::FreeMixChannel() {
    std::vector<bool> used(static_cast<size_t>(mixChannels_), false);
    for (auto& [ch, s] : sources_)
        if (s.mix >= 0 && s.mix < mixChannels_) used[static_cast<size_t>(s.mix)] = true;
    for (int i = 0; i < mixChannels_; ++i)
        if (!used[static_cast<size_t>(i)]) return i;
    int first = mixChannels_;
    mixChannels_ = mix.AllocateChannels(mixChannels_ * 2);
    return first < mixChannels_ ? first : -1;
}

void MixerDevice::ApplyVolume(const Source& s) const {
    if (s.mix < 0) return;
    float v = s.muted ? 0 : s.volume * (s.loop ? musicGain_ : effectGain_);
    mix.Volume(s.mix, static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerDevice::Start(Source& s) {
    bool coming = false;
    Mix_Chunk* chunk = s.clip ? ChunkFor(*s.clip, coming) : nullptr;
    s.waiting = coming;
    if (!chunk) return;
    if (s.mix < 0) s.mix = FreeMixChannel();
    if (s.mix < 0) return;
    ApplyVolume(s);
    mix.PlayChannelTimed(s.mix, chunk, s.loop ? -1 : 0, -1);
}

void MixerDevice::Play(int channel, AudioClip& clip, bool loop, float volume, bool muted) {
    if (!Ready() && state_ != State::Opening) return;
    Source& s = sources_[channel];
    if (open_ && s.mix >= 0) mix.HaltChannel(s.mix);
    s.clip = &clip;
    s.loop = loop;
    s.volume = volume;
    s.muted = muted;
    if (open_)
        Start(s);
    else
        s.waiting = true;  // the device is still opening
}

void MixerDevice::Stop(int channel) {
    auto it = sources_.find(channel);
    if (it == sources_.end()) return;
    if (open_ && it->second.mix >= 0) mix.HaltChannel(it->second.mix);
    sources_.erase(it);
}

void MixerDevice::SetMute(int channel, bool muted, float volume) {
    auto it = sources_.find(channel);
    if (it == sources_.end()) return;
    it->second.muted = muted;
    it->second.volume = volume;
    if (open_) ApplyVolume(it->second);
}

bool MixerDevice::IsPlaying(int channel) const {
    auto it = sources_.find(channel);
    if (it == sources_.end() || !Audible()) return false;
    return it->second.waiting || (open_ && it->second.mix >= 0 && mix.Playing(it->second.mix));
}

void MixerDevice::SetMasterDb(const std::string& group, float db) {
    float gain = db <= -80 ? 0.0f : std::pow(10.0f, db / 20);
    if (group == "MusicVolume")
        musicGain_ = gain;
    else if (group == "SoundEffectVolume")
        effectGain_ = gain;
    else
        return;
    if (open_)
        for (auto& [ch, s] : sources_) ApplyVolume(s);
}

void MixerDevice::Poll() {
#ifdef __EMSCRIPTEN__
    // No worker in the page: the device opens on the frame after the first one that showed
    // all of its art, or after two seconds whatever is on screen (the browser lets it
    // sound only after the first touch anyway).
    if (state_ == State::Opening && ++polls_ >= 2 && (artShown_ || polls_ >= 120)) {
        state_ = OpenNow(why_) ? State::Open : State::Failed;
    }
#endif
    if (!Ready()) {
        if (state_ == State::Failed) Warn(why_);
        return;
    }
#ifdef __EMSCRIPTEN__
    // No worker in the page: the queued clips are made here, one a frame.
    if (!queued_.empty()) {
        AudioClip* clip = queued_.front();
        queued_.erase(queued_.begin());
        if (!clips_.count(clip)) made_[clip] = clip->generate ? clip->generate() : std::vector<short>();
    }
#endif
    for (auto& [ch, s] : sources_)
        if (s.waiting) Start(s);
}
