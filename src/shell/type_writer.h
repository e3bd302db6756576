#pragma once
// Reveals a text one character at a time, with a tick per character.
#include <string>

#include "platform/object.h"

class Text;
class AudioSource;

class TypeWriter : public Component {
public:
    Text* text = nullptr;
    float span = 0.2f;   // seconds between characters
    float delay = 0.5f;  // seconds before the first one
    bool playOnAwake = true;
    bool mute = false;
    AudioSource* aud = nullptr;
    std::string sentence;

    void Awake() override;
    void StartTyping();
    void StartTyping(float delay);
    void StartTyping(float delay, float span);

private:
    Sequence Typing(float delay, float span);
    // A text types once in its object's life: later starts do nothing.
    bool typingStarted = false;
};
