#pragma once
// Stage 23: a number code spells one of three things on the magician's table: the hat, the
// egg or the cup. The first tap decides: the cup brings the kitten up out of a trapdoor,
// the hat an angry black cat, the egg an angry white cat.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage23Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* catBlack = nullptr;   // has an Image
    GameObject* catWhite = nullptr;   // has an Image
    GameObject* cat = nullptr;        // the kitten
    GameObject* hole = nullptr;       // opens under the cat the answer brings
    GameObject* parentCat = nullptr;  // the cat group: "Fail1", "OK"
    GameObject* catClear = nullptr;
    std::array<GameObject*, 3> kigo{};  // the answer marks: 0 hat, 1 egg, 2 cup
    GameObject* panel = nullptr;

    void Start() override;
    void OnTapHat();
    void OnTapEgg();
    void OnTapCup();

private:
    Sequence OK();
    Sequence Fail1();
    Sequence Fail2();
    Sequence WrongAnswer(int mark, GameObject* angryCat, const char* angrySprite, bool black);

    Animator* anim1 = nullptr;
    bool tapbutton = false;
};
