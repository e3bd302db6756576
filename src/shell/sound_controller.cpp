/*
 * Turns effect numbers and music requests into playback on two audio sources. The free functions
 * at the end forward to the instance that Awake set, and only leave a trace when there is none. A
 * numbered effect is looked up in audioClip and handed to the overload that plays on source 0,
 * while music goes to source 1. Awake has to run before a method that plays or stops sound, since
 * it fills the source list.
 */
#include "shell/sound_controller.h"

#include <cmath>

#include "platform/app_state.h"
#include "platform/log.h"
#include "platform/trace.h"

SoundController* SoundController::instance = nullptr;
bool SoundController::mute = false;

namespace {
ResetOnBoot reset([] {
    SoundController::instance = nullptr;
    SoundController::mute = false;
});
}

void SoundController::Awake() {
    // A second controller destroys itself here and returns before it touches `instance` or asks to
    // be kept across scenes, so the first one stays in charge.
    if (instance) {
        DestroySelf();
        return;
    }
    instance = this;
    KeepAcrossScenes(gameObject);
    // Sources already on the object are kept and the list is then topped up to two, because the
    // play methods index 0 and 1 without a check.
    audioSources = gameObject->GetComponents<AudioSource>();
    while (audioSources.size() < 2) audioSources.push_back(gameObject->AddComponent<AudioSource>());
    for (auto* s : audioSources) s->outputGroup = musicMixerGroup;
}

SoundController::~SoundController() {
    // A destroyed duplicate is not the registered instance, so it must leave the pointer to the
    // surviving controller alone.
    if (instance == this) instance = nullptr;
}

void SoundController::PlaySE(int no) {
    Trace::Emit("sfx", std::to_string(no));
    // The range tests come first so that the index is valid when the entry itself is tested for
    // null. An unknown number still goes on to the other overload as a null clip, which replaces
    // the clip of the effect before it.
    bool known = no >= 0 && no < static_cast<int>(audioClip.size()) && audioClip[no];
    if (!known) Log::Warning("no sound effect " + std::to_string(no));
    PlaySE(known ? audioClip[no] : nullptr);
}

void SoundController::PlaySE(AudioClip* se) {
    currentIndex = 0;
    audioSources[0]->clip = se;
    audioSources[0]->volume = 1;
    audioSources[0]->Play();
}

void SoundController::PlayClickSE() {
    Trace::Emit("sfx", "click");
    PlaySE(clickSE);
}

void SoundController::PlayMusic(AudioClip* se) {
    currentIndex = 1;
    audioSources[1]->clip = se;
    audioSources[1]->loop = true;
    audioSources[1]->Play();
}

void SoundController::PlayBGM() {
    Trace::Emit("bgm", "play");
    audioSources[1]->Play();
    PlayMusic(bgm);
}

void SoundController::StopAllMusic() { StartSequence(StopMusic(1)); }

Sequence SoundController::StopMusic(int) {
    Trace::Emit("bgm", "stop");
    audioSources[1]->Stop();
    audioSources[1]->clip = nullptr;
    co_await Wait(fadeDuration);
}

void SoundController::MuteMusic() {
    mute = true;
    Trace::Emit("mute", "on");
    for (auto* s : audioSources) s->SetMute(true);
}

void SoundController::OnMusic() {
    mute = false;
    Trace::Emit("mute", "off");
    for (auto* s : audioSources) s->SetMute(false);
}

namespace {
// 0 is silence (minus infinity); a negative or NaN volume from a control is treated alike.
float Decibels(float value) {
    if (!(value > 0)) return -96.0f;
    // Amplitude to decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. An infinite input would
    // give an infinite result, so it also ends at the -96 floor.
    float db = 20.0f * std::log10(value);
    return std::isinf(db) ? -96.0f : db;
}
}  // namespace

void SoundController::SetMusicVolume(float value) {
    musicVolume = value;
    AudioMixer::SetFloat("MusicVolume", Decibels(value));
}

void SoundController::SetSoundEffectVolume(float value) {
    soundEffectVolume = value;
    AudioMixer::SetFloat("SoundEffectVolume", Decibels(value));
}

void EndSound::Sound(int no) { ::PlaySE(no); }
void Movie::Sound(int no) { ::PlaySE(no); }
void OPSound::SoundNomal() { ::PlaySE(0); }
void OPSound::SoundDash() { ::PlaySE(1); }
void OPSound::SoundAwate() { ::PlaySE(14); }
void OPSound::SoundTOBIHANE() { ::PlaySE(12); }
void OPSound::SoundHizuke() { ::PlaySE(21); }
void OPSound::SoundNeko() { ::PlaySE(4); }

// The trace line is written once on either path: here without an instance, otherwise inside the
// method.
void PlaySE(int no) {
    if (SoundController::instance)
        SoundController::instance->PlaySE(no);
    else
        Trace::Emit("sfx", std::to_string(no));
}

void PlayClickSE() {
    if (SoundController::instance)
        SoundController::instance->PlayClickSE();
    else
        Trace::Emit("sfx", "click");
}
