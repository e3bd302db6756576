#pragma once
// Stage 4: a door, a tree and a telephone pole. The pole hides the kitten; the door and
// the tree hide a black and a white cat that turn angry.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage4Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail1", "Fail2"
    GameObject* catClear = nullptr;
    GameObject* catCh = nullptr;      // the kitten behind the pole
    GameObject* panel = nullptr;
    GameObject* catWhite = nullptr;   // behind the tree (has an Image)
    GameObject* catBlack = nullptr;   // behind the door (has an Image)
    GameObject* door_close = nullptr;
    GameObject* door_open = nullptr;
    GameObject* tree = nullptr;

    void Start() override;
    void TapDoor();
    void TapTree();
    void TapDenchu();

private:
    Sequence Fail1();
    Sequence Fail2();
    Sequence OK();

    Animator* anim1 = nullptr;
    bool clear = false;
};
