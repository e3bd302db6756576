/*
 * Gives each audio source its own channel number and sends its play, stop and mute calls to one
 * replaceable device. Until another is installed, a silent device stands in and tracks only when
 * each channel would finish. Mixer levels are also stored here, so reading one back needs no
 * device.
 */
#include "platform/audio.h"

#include <map>

#include "platform/runtime.h"

namespace {
// Headless: remembers what would be playing, plays nothing.
class SilentDevice : public AudioDevice {
public:
    void Play(int channel, AudioClip& clip, bool loop, float, bool) override {
        // A 2-second clip started at time 10 counts as playing until 12; replaying the channel
        // overwrites its entry.
        playing_[channel] = {Runtime::Get().time + clip.length, loop};
    }
    void Stop(int channel) override { playing_.erase(channel); }
    void SetMute(int, bool, float) override {}
    bool IsPlaying(int channel) const override {
        auto it = playing_.find(channel);
        // Finished clips keep their entry, so the time decides, while a loop lasts until Stop.
        return it != playing_.end() && (it->second.loop || Runtime::Get().time < it->second.until);
    }
    void SetMasterDb(const std::string&, float) override {}

private:
    struct State {
        double until;
        bool loop;
    };
    std::map<int, State> playing_;
};

std::unique_ptr<AudioDevice>& Device() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<SilentDevice>();
    return d;
}

// Counts up without reuse, so a new source can't inherit a destroyed one's channel.
int nextChannel = 0;

}  // namespace

AudioDevice& AudioDevice::Current() { return *Device(); }
// Destroys the previous device, so don't hold a reference from Current() across this call.
void AudioDevice::Install(std::unique_ptr<AudioDevice> device) { Device() = std::move(device); }

namespace AudioClips {
namespace {
std::vector<AudioClip*>& Table() {
    static std::vector<AudioClip*> t;
    return t;
}
}  // namespace
void Register(AudioClip* clip) { Table().push_back(clip); }
const std::vector<AudioClip*>& All() { return Table(); }
AudioClip Make(std::string name, std::function<std::vector<short>()> make, double length) {
    AudioClip c;
    c.name = std::move(name);
    c.length = length;
    c.generate = std::move(make);
    return c;
}
}  // namespace AudioClips

AudioSource::AudioSource() : channel_(nextChannel++) {}
// Without this a looping clip would keep its channel playing with no source left to stop it.
AudioSource::~AudioSource() { AudioDevice::Current().Stop(channel_); }

void AudioSource::Play() {
    if (clip) AudioDevice::Current().Play(channel_, *clip, loop, volume, mute);
}
void AudioSource::Stop() { AudioDevice::Current().Stop(channel_); }
void AudioSource::SetMute(bool m) {
    mute = m;
    AudioDevice::Current().SetMute(channel_, m, volume);
}
bool AudioSource::isPlaying() const { return AudioDevice::Current().IsPlaying(channel_); }

namespace AudioMixer {
namespace {
std::map<std::string, float>& Params() {
    static std::map<std::string, float> p;
    return p;
}
}  // namespace
void SetFloat(const std::string& name, float db) {
    Params()[name] = db;
    AudioDevice::Current().SetMasterDb(name, db);
}
float GetFloat(const std::string& name) {
    // Looks up without inserting; an unset parameter reads as 0 dB, which is unchanged gain.
    auto it = Params().find(name);
    return it == Params().end() ? 0.0f : it->second;
}
}  // namespace AudioMixer
