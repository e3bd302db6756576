#pragma once
// Sound through SDL_mixer. Each audio source's channel gets a Mix channel of its own
// (one source, one sound: a new Play cuts the old). A clip becomes a Mix chunk when first
// played: a long one (the music, over 30 s) is made on a worker thread and its Play starts
// as soon as it is ready (Poll), a short effect is made on the spot (a millisecond or so).
// Nothing is made ahead, so no synthesis is on the start-up path. Mute keeps a channel playing
// at volume 0. The mixer parameters scale the music ("MusicVolume", looping sources)
// and the effects ("SoundEffectVolume", the others).
//
// Opening a sound device can take a tenth of a second (longer when there is none and
// every backend is tried), so the window opens it on the worker too: plays wait for it
// like for a clip, and without a device Poll logs it once and the device goes silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"

class MixerDevice : public AudioDevice {
public:
    // Opens the default audio device; null, with one logged warning per run, without one.
    static std::unique_ptr<MixerDevice> Open();
    // Returns at once and opens the device on the worker thread. Call nothing else of
    // SDL's audio meanwhile; SDL's other subsystems must be started before.
    static std::unique_ptr<MixerDevice> OpenInBackground();
    ~MixerDevice() override;

    void Play(int channel, AudioClip& clip, bool loop, float volume, bool muted) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool muted, float volume) override;
    bool IsPlaying(int channel) const override;
    void SetMasterDb(const std::string& group, float db) override;

    // Starts the plays that waited for the device or their clip. Once per frame.
    void Poll();
    // Whether Poll has nothing left to do: the device open or known missing, no play waiting.
    bool Settled() const;
#ifdef __EMSCRIPTEN__
    // The page's first frame that showed all of its art is on screen: the device may open
    // (it takes a tenth of a second and more, which the first frames are better without).
    void ArtShown() { artShown_ = true; }
#endif
    // Whether sound is (or may still be) heard: false once there turned out to be no device.
    bool Audible() const { return state_ != State::Failed && state_ != State::Closed; }
    // Waits until the device is open or known to be missing (tests).
    void WaitOpen();
    // Whether this run already said that there is no device.
    static bool Warned();
    // Stops every sound and closes the device; the device is silent afterwards.
    void Close();

private:
    enum class State { Opening, Open, Failed, Closed };
    MixerDevice() = default;
    static bool OpenNow(std::string& why);  // the SDL side; true when a device opened
    static void Warn(const std::string& why);
    static bool& WarnedFlag();
    void Begin();  // channels, the clip queue and the worker, once the device is open
    bool Ready();  // the device is open; settles a finished background open first
    struct Clip {
        std::vector<short> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Source {
        int mix = -1;  // Mix channel
        AudioClip* clip = nullptr;
        bool loop = false;
        bool muted = false;
        bool waiting = false;  // its clip is still being made
        float volume = 1;
    };
    // The clip's chunk; null with `coming` set while the worker still makes it.
    Mix_Chunk* ChunkFor(AudioClip& clip, bool& coming);
    void Start(Source& s);
    void ApplyVolume(const Source& s) const;
    int FreeMixChannel();
    void Work();

    bool open_ = false;  // main thread: Mix_* may be called
    int polls_ = 0;      // the page's frames so far, while its device is still to be opened
    bool artShown_ = false;
    std::atomic<State> state_{State::Opening};
    std::string why_;  // why opening failed (set by the worker before Failed)
    std::map<AudioClip*, Clip> clips_;
    std::map<int, Source> sources_;
    int mixChannels_ = 0;
    float musicGain_ = 1, effectGain_ = 1;

    // Clips made by the worker, handed over under the lock.
    std::mutex mutex_;
    std::map<AudioClip*, std::vector<short>> made_;
    std::vector<AudioClip*> queued_;  // in the order they are made
    std::condition_variable wake_;
    std::condition_variable opened_;
    bool stop_ = false;
    std::thread worker_;
};
