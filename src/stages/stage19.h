#pragma once
// Stage 19: a ladder lottery with four coloured buttons. The run of each colour ends at
// one cat: green at the kitten, red at a black cat, blue at a white cat, yellow at a cat
// that dashes off.
#include <vector>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage19Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* catBlack = nullptr;  // red (has an Image)
    GameObject* catWhite = nullptr;  // blue (has an Image)
    GameObject* cat = nullptr;       // green: the kitten
    GameObject* catDash = nullptr;   // yellow: "Dash"
    GameObject* hole = nullptr;
    std::vector<GameObject*> buttons;
    GameObject* parentCat = nullptr;  // the cat group: "Fail1", "Fail2", "OK"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;
    GameObject* textStart = nullptr;
    Text* startText = nullptr;

    void Start() override;

    void OnTapRed();
    void OnTapBlue();
    void OnTapYellow();
    void OnTapGreen();

private:
    Sequence GameStart();
    Sequence Fail1();
    Sequence Fail2();
    Sequence Fail3();
    Sequence OK();
    void deleteButton();

    Animator* anim1 = nullptr;  // parentCat's
    Animator* anim2 = nullptr;  // catDash's
    bool red = false;
    bool blue = false;
    bool green = false;
    bool yellow = false;
};
