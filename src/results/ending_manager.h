#pragma once
// Both ending scenes (35 normal route, 37 letter route): music back on, the ending
// animation, and a second button for players who have seen it before.
#include "platform/object.h"

class Animator;

class EndingManager : public Component {
public:
    GameObject* panelPalent = nullptr;  // the ending animation; animator bool "End"
    GameObject* buttonSecond = nullptr;

    void Start() override;
    void OnTapButton();

private:
    Sequence OK();

    Animator* anim1 = nullptr;
    int clearNO = 0;     // normal endings seen, this one included
    int allclearNO = 0;  // letter routes completed before this ending
    int stageNo = 0;     // 35 or 37
};
