#pragma once
// The story opening. Leaving it sends a first-time player on to stage 1 and everyone else
// back to the stage select.
#include "platform/object.h"

class Animator;
class Text;

class OPSceneManager : public Component {
public:
    GameObject* panelPalent = nullptr;  // the opening animation ("OP")
    GameObject* buttonSecond = nullptr; // only for a returning player
    Text* nextDay = nullptr;

    void Start() override;
    void GoScene();

private:
    Animator* anim1 = nullptr;
    int stageSum = 0;
    int stageNO = 0;
};
