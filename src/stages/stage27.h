#pragma once
// Stage 27: a crossing whose light stays red, with a white frame on the far pavement. What
// is put into the frame starts the crossing: the reindeer's present opens into a
// celebration that turns the light green; a stick, a candy cane or a signal post pieced
// together from its pole, machine and button leave it red, and the car drives through.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage27Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* signal_red = nullptr;
    GameObject* signal_green = nullptr;
    GameObject* catClear = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* cat = nullptr;        // the kitten waiting on the near pavement
    GameObject* parentCat = nullptr;  // the cat who crosses: "Fail1", "OK"
    GameObject* iwai = nullptr;       // the celebration of the opened present
    GameObject* waku = nullptr;       // the white frame
    GameObject* panel = nullptr;
    GameObject* car = nullptr;
    // In the frame: 0 stick, 1 candy, 2 signal pole, 3 pole and machine, 4 pole, machine
    // and button, 5 the present ("Present"), 6 what the present turns into.
    std::array<GameObject*, 7> things{};
    static inline bool item1 = false;  // the signal pole is in the frame
    static inline bool item2 = false;  // the machine is in the frame

    void Start() override;
    void AttachStickToWaku();
    void AttachCandyToWaku();
    void AttachBouToWaku();
    void AttachKikaiToWaku();
    void AttachButtonToWaku();
    void AttachPresentToWaku();
    void OnTapCat();  // START

private:
    Sequence StartGame();
    Sequence Success();
    Sequence Fail1();

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    bool clear = false;  // the present is in the frame
};
