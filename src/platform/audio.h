#pragma once
// Audio clips, audio sources and the mixer. The device behind them is SDL_mixer in the
// window and silent headless; game code sees only sources and clips.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct AudioClip {
    std::string name;
    double length = 0;  // seconds
    // Makes the samples (mono 16-bit at 44.1 kHz) when a device first needs them.
    std::function<std::vector<short>()> generate;
    int deviceHandle = -1;
};

namespace AudioClips {
// The game's clips, which a device may prepare ahead (the game registers them once).
void Register(AudioClip* clip);
const std::vector<AudioClip*>& All();
// A clip that makes its samples from `make` when a device first needs them.
AudioClip Make(std::string name, std::function<std::vector<short>()> make, double length);
}  // namespace AudioClips

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    std::string outputGroup;  // mixer group
    void Play();
    void Stop();
    void SetMute(bool m);
    bool isPlaying() const;
    int channel() const { return channel_; }

private:
    int channel_;
};

namespace AudioMixer {
// Mixer parameters in decibels ("MusicVolume", "SoundEffectVolume").
void SetFloat(const std::string& name, float db);
float GetFloat(const std::string& name);
}  // namespace AudioMixer

// What a sound backend does. The default one is silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(int channel, AudioClip& clip, bool loop, float volume, bool muted) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetMute(int channel, bool muted, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetMasterDb(const std::string& group, float db) = 0;

    static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);
};
