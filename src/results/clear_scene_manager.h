#pragma once
// The normal route's clear scene (36): the clear animation, then a post that hints at
// the other ending.
#include "platform/object.h"

class Animator;
class Text;

class ClearSceneManager : public Component {
public:
    GameObject* panelPalent = nullptr;  // animator bool "Clear"
    GameObject* imageLine = nullptr;    // the post picture, authored at scale 0
    Text* top = nullptr;

    void Start() override;
    void StartLine();
    void CloseLine();
    void OnTapBack();

private:
    Animator* anim1 = nullptr;
};
