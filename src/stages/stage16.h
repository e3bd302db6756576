#pragma once
// Stage 16: a magic square with its centre left empty. The number that makes every line
// add up to the same sum brings the kitten; the other two bring an angry cat.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage16Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* catBlack = nullptr;  // brought by "4"
    GameObject* catWhite = nullptr;  // brought by "6"
    GameObject* cat = nullptr;       // the kitten, brought by "5"
    GameObject* mahoujin = nullptr;  // the square: "Mahoujin"
    GameObject* batu = nullptr;
    GameObject* maru = nullptr;
    GameObject* parentCat = nullptr;  // the cats that come out: "Fail1", "OK"
    GameObject* catClear = nullptr;
    std::array<GameObject*, 3> numbers{};  // in the centre: "4", "5", "6"
    GameObject* panel = nullptr;

    void Start() override;
    void Attach4ToMahoujin();
    void Attach5ToMahoujin();
    void Attach6ToMahoujin();

    // Started straight from the number tiles' release.
    Sequence OK();
    Sequence Fail1();
    Sequence Fail2();

private:
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
};
