#pragma once
// Stage 24: a white cat keeps the kitten wrapped in its cloth bundle and asks, one speech
// bubble at a time, for a diamond, a ring and a hat. Each right gift goes into its play
// set; a wrong gift, or a right one out of turn, ends the game of house and the kitten runs
// off. After the third gift the bundle opens, and the pedestrian light decides: still
// green, the car stops at the crossing and the kitten crosses to its mother; switched to
// red with the push button, the car rushes through and the kitten runs off.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage24Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    static inline bool putItem = false;  // a placed gift is being answered: the gifts do not move
    GameObject* hurosiki_before = nullptr;
    GameObject* hurosiki_after = nullptr;
    GameObject* youkyu = nullptr;                // the speech balloon
    std::array<GameObject*, 3> mamagoto{};       // in the play set: 0 diamond, 1 ring, 2 hat
    std::array<GameObject*, 3> hukidasi{};       // what the balloon asks for: 0 diamond, 1 ring, 2 hat
    GameObject* seikai = nullptr;                // the "right" mark
    GameObject* hazure = nullptr;                // the "wrong" mark
    GameObject* cat = nullptr;                   // the kitten: "Fail1", "OK"
    GameObject* catWhite = nullptr;
    GameObject* signalY_off = nullptr;           // the push-button box once pressed
    GameObject* signalY_on = nullptr;            // ... before
    GameObject* signal_red = nullptr;
    GameObject* signal_green = nullptr;
    GameObject* car = nullptr;
    GameObject* parentCat = nullptr;             // the cat group: "Fail1", "OK"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;

    void Start() override;
    void AttachDiaToNekos();
    void AttachRingToNekos();
    void AttachHatToNekos();
    void AttachFailObjToNekos();  // the same as the wrong gift's own use; nothing calls it
    void OnTapSignal();
    Sequence FailAnimation();     // a wrong gift, or a right one out of turn

private:
    Sequence SeikaiAnimation();
    Sequence Fail1();
    Sequence OK();
    Sequence Fail2();
    void Gift(int wanted);

    bool onSignal = false;
    int count = 0;  // right gifts so far; stays 2 after the third
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
};
