#pragma once
// Stage 5: a pedestrian light that turns green after timeLimit seconds. START sends the
// cat group across: on green the kitten is found, on red a car drives through.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage5Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    float timeLimit = 7;
    GameObject* signal_red = nullptr;
    GameObject* signal_green = nullptr;
    GameObject* catClear = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* cat = nullptr;
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail"
    GameObject* panel = nullptr;
    GameObject* car = nullptr;

    void Start() override;
    void Update() override;
    bool Idle() const override;
    void OnTapCat();  // START

private:
    Sequence StartGame();
    Sequence Success();
    Sequence Fail();

    float countup = 0;  // seconds since the scene started, frozen by START
    bool clear = false;  // the light is green
    bool ontap = false;
    Animator* anim1 = nullptr;
};
