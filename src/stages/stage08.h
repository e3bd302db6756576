#pragma once
// Stage 8: a push-button crossing. The sun climbs until night falls after timeLimit
// seconds and the kitten across the road falls asleep. START sends the cat group over:
// with the button pressed at night the kitten is found; without the button a car drives
// through; with it by day the kitten runs away.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage8Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    float timeLimit = 10;  // seconds until nightfall
    GameObject* signal_red = nullptr;
    GameObject* signal_green = nullptr;
    GameObject* catClear = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* cat = nullptr;        // the kitten across the road (has an Image)
    GameObject* parentCat = nullptr;  // the cat group that crosses: "OK", "Fail1", "Fail2"
    GameObject* panel = nullptr;
    GameObject* car = nullptr;
    GameObject* sun = nullptr;
    GameObject* signalY_off = nullptr;  // the push button's wait lamp, off
    GameObject* signalY_on = nullptr;   // ... and lit
    GameObject* stageHaikei = nullptr;  // the street behind everything (has an Image)

    void Start() override;
    void Update() override;
    bool Idle() const override;
    void OnTapSignal();  // the push button
    void OnTapCat();     // START

private:
    Sequence StartGame();
    Sequence Success();
    Sequence Fail1();
    Sequence Fail2();

    float countup = 0;  // seconds since the scene started, frozen by START
    bool ontap = false;
    Animator* anim1 = nullptr;
    bool flag1 = false;  // night has fallen
    bool flag2 = false;  // the push button was pressed
};
