#pragma once
// Stage 2: the fish on the marked dish brings the kitten; on the other dish a cat takes it.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage2Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* food_ok = nullptr;
    GameObject* food_fail = nullptr;
    GameObject* parentCat = nullptr;
    GameObject* catClear = nullptr;
    GameObject* catCh = nullptr;
    GameObject* panel = nullptr;

    void Start() override;

    void AttachFishtoOK();    // the fish released over the right dish
    void AttachFishtoFail();  // ... over the wrong one
    void OnTapCat();

private:
    Sequence Suucess();
    Sequence Fail();

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    bool clear = false;
};
