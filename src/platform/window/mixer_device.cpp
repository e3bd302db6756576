#include "platform/window/mixer_device.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace {
constexpr double kMadeInline = 2.0;  // seconds: a clip this short is made when first played
}

std::unique_ptr<MixerDevice> MixerDevice::Open() {
    static bool warned = false;
    auto silent = [](const std::string& why) {
        if (!warned) {
            warned = true;
            Log::Warning("no audio device (" + why + "); the game runs silently");
        }
        return std::unique_ptr<MixerDevice>();
    };
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    // The clips are mono 16-bit at 44.1 kHz; SDL converts for the hardware.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(why);
    }
    std::unique_ptr<MixerDevice> d(new MixerDevice);
    d->open_ = true;
    d->mixChannels_ = Mix_AllocateChannels(16);
    d->queued_.push_back(AudioClips::Music());
    for (int i = 0; i < AudioClips::EffectCount(); ++i) d->queued_.push_back(AudioClips::Effect(i));
    d->queued_.push_back(AudioClips::Click());
    d->queued_.push_back(AudioClips::Typing());
    d->worker_ = std::thread([p = d.get()] { p->Work(); });
    return d;
}

MixerDevice::~MixerDevice() { Close(); }

void MixerDevice::Work() {
    std::unique_lock lock(mutex_);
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
    if (!open_) return;
    open_ = false;
    Mix_HaltChannel(-1);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (auto& [clip, c] : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    clips_.clear();
    sources_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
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
    mixChannels_ = Mix_AllocateChannels(mixChannels_ * 2);
    return first < mixChannels_ ? first : -1;
}

void MixerDevice::ApplyVolume(const Source& s) const {
    if (s.mix < 0) return;
    float v = s.muted ? 0 : s.volume * (s.loop ? musicGain_ : effectGain_);
    Mix_Volume(s.mix, static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerDevice::Start(Source& s) {
    bool coming = false;
    Mix_Chunk* chunk = s.clip ? ChunkFor(*s.clip, coming) : nullptr;
    s.waiting = coming;
    if (!chunk) return;
    if (s.mix < 0) s.mix = FreeMixChannel();
    if (s.mix < 0) return;
    ApplyVolume(s);
    Mix_PlayChannel(s.mix, chunk, s.loop ? -1 : 0);
}

void MixerDevice::Play(int channel, AudioClip& clip, bool loop, float volume, bool muted) {
    if (!open_) return;
    Source& s = sources_[channel];
    if (s.mix >= 0) Mix_HaltChannel(s.mix);
    s.clip = &clip;
    s.loop = loop;
    s.volume = volume;
    s.muted = muted;
    Start(s);
}

void MixerDevice::Stop(int channel) {
    auto it = sources_.find(channel);
    if (it == sources_.end()) return;
    if (open_ && it->second.mix >= 0) Mix_HaltChannel(it->second.mix);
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
    if (!open_ || it == sources_.end()) return false;
    return it->second.waiting || (it->second.mix >= 0 && Mix_Playing(it->second.mix));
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
    if (!open_) return;
    for (auto& [ch, s] : sources_)
        if (s.waiting) Start(s);
}
