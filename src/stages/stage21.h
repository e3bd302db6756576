#pragma once
// Stage 21: a crossing with a push-button signal and a hole in the pavement, over three
// rooms that this stage slides by itself. START runs the cat family across: the run's
// own clip ends the stage ("OK", "Fail2" with the hole open, "Fail1" against the light).
#include "platform/object.h"

class Animator;
class CanvusUI;
class Text;

class Stage21Manager : public Component {
public:
    CanvusUI* canvusUI = nullptr;  // only its OffButton: the arrows are shared with it
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* animater = nullptr;  // the run: "OK", "Fail1", "Fail2"
    GameObject* before = nullptr;    // the family waiting, replaced by the run
    GameObject* panel = nullptr;
    GameObject* signalY_off = nullptr;
    GameObject* signalY_on = nullptr;
    GameObject* signal_red = nullptr;    // the cars' light turned red
    GameObject* signal_green = nullptr;  // the walkers' light turned green
    GameObject* manhole1 = nullptr;
    GameObject* ButtonRight = nullptr;
    GameObject* ButtonLeft = nullptr;
    GameObject* PanleWalls = nullptr;  // the row of the three rooms
    static constexpr int Panel_Center = 0;
    static constexpr int Panel_Right = 1;
    static constexpr int Panel_Right2 = 2;

    void Start() override;
    void OnTapSignal();
    void AttachManholetoHole();  // the cover released over the hole
    void OnTapCat();             // START
    void PushButtonRight();
    void PushButtonLeft();

private:
    Sequence StartGame();
    void DisPlayPanel();

    Animator* anim1 = nullptr;
    bool flag1 = false;  // the signal was switched
    bool flag2 = false;  // the hole was covered
    int PanelNo = Panel_Center;
};
