#pragma once
// Stage 17: letters on the road marking. S, T, O, P in that order spell STOP and the car
// stops for the crossing kitten; START before that, or a letter out of order, and the car
// drives on. A letter found in the street can be posted, which the ending remembers.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage17Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* catClear = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* cat = nullptr;
    GameObject* post = nullptr;       // the post box: "Post"
    GameObject* parentCat = nullptr;  // the crossing: "OK", "Fail"
    std::array<GameObject*, 4> mojis{};  // on the marking: S, T, O, P
    GameObject* panel = nullptr;
    GameObject* car = nullptr;
    GameObject* tegami = nullptr;  // the letter lying in the street
    static inline bool startgame = false;  // the crossing runs: the letter tiles stay put

    void Start() override;
    void AttachStohyousiki();
    void AttachTtohyousiki();
    void AttachOtohyousiki();
    void AttachPtohyousiki();
    void OnTapCat();  // START
    void AttachTegamiToPost();

private:
    Sequence StartGame();
    Sequence Success();
    Sequence Fail();
    // A letter dropped on the marking; `place` is its place in STOP.
    void PutLetter(int place);

    bool clear = false;  // the word is complete
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    int mojiCount = 0;  // letters dropped so far, right or wrong
    int tegamiCount = 0;
};
