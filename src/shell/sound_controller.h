#pragma once
// All sound goes through the one SoundController kept across scenes: numbered effects on
// one source (a new effect cuts the last), looping music on the other.
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"

class SoundController : public Component {
public:
    static SoundController* instance;
    static SoundController* Instance() { return instance; }
    static bool mute;

    std::vector<AudioSource*> audioSources;  // 0 effects, 1 music
    std::string musicMixerGroup = "Music";
    float fadeDuration = 1.0f;
    int currentIndex = 0;
    float musicVolume = 0.5f;
    float soundEffectVolume = 0.5f;
    AudioClip* clickSE = nullptr;
    std::vector<AudioClip*> audioClip;
    AudioClip* bgm = nullptr;

    void Awake() override;
    ~SoundController() override;

    void PlaySE(int no);
    void PlaySE(AudioClip* se);
    void PlayClickSE();
    void PlayMusic(AudioClip* se);
    void PlayBGM();
    void StopAllMusic();
    Sequence StopMusic(int sourceIndex);
    void MuteMusic();
    void OnMusic();
    void SetMusicVolume(float value);
    void SetSoundEffectVolume(float value);
};

// Relays that authored animations call.
class EndSound : public Component {
public:
    void Sound(int no);
};
class Movie : public Component {
public:
    void Sound(int no);
};
class OPSound : public Component {
public:
    void SoundNomal();
    void SoundDash();
    void SoundAwate();
    void SoundTOBIHANE();
    void SoundHizuke();
    void SoundNeko();
};

// Plays through the instance when there is one (a scene built alone in a test may have none).
void PlaySE(int no);
void PlayClickSE();
