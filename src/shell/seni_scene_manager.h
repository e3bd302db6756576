#pragma once
// The pre-stage transition: shows the stage number, plays the cat's dash and loads the
// stage scene 2 s after the scene starts.
#include "platform/object.h"

class Animator;
class Text;

class SeniSceneManager : public Component {
public:
    GameObject* cat = nullptr;  // its animator has "Seni"
    Text* stageText = nullptr;

    void Awake() override;
    void Start() override;

private:
    Sequence Seni();

    Animator* anim = nullptr;
    int stageNo = 1;
};
