#pragma once
// Stage 7: a public telephone and a closed shop. The call from the telephone brings the
// kitten into view; only then does the key on the shop door find it.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage7Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* denwaOff = nullptr;    // the telephone before the coin
    GameObject* denwaOn = nullptr;     // the telephone in use
    GameObject* storeOpen = nullptr;   // the shop with its door open
    GameObject* storeClose = nullptr;  // the closed shop door
    GameObject* sound = nullptr;       // the ringing heard from the shop
    GameObject* cat = nullptr;         // the kitten, shown by the call
    GameObject* parentCat = nullptr;   // the cat group at the shop: "OK", "Fail"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;

    void Start() override;
    void AttchEnToDenwa();   // the 10-yen coin released over the telephone
    void AttchKeyToStore();  // the key released over the shop door
    void OnTapCat();

private:
    Sequence Success();
    Sequence Fail();

    bool clear = false;  // the call was made
    Animator* anim1 = nullptr;
};
