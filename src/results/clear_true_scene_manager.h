#pragma once
// The letter route's clear scene (38): counts the completion and asks for a store review.
#include "platform/object.h"

class Animator;
class Text;

class ClearTrueSceneManager : public Component {
public:
    GameObject* panelPalent = nullptr;  // animator bool "Clear"
    Text* top = nullptr;

    void Start() override;
    void OnTapBack();

private:
    Sequence ShowReviewCoroutine();

    Animator* anim1 = nullptr;
    int allClear = 0;
    int clearImage = 0;
};
