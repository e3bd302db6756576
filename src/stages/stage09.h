#pragma once
// Stage 9: three cardboard boxes, B, W and M. Opened in that order the last one holds
// the kitten; a box opened out of turn holds a cat that turns angry.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage9Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* danballW = nullptr;
    GameObject* danballW_Open = nullptr;
    GameObject* danballB = nullptr;
    GameObject* danballB_Open = nullptr;
    GameObject* danballM = nullptr;
    GameObject* danballM_Open = nullptr;
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail1", "Fail2", "Fail3"
    GameObject* catClear = nullptr;
    GameObject* catCh = nullptr;      // the kitten in box M
    std::array<GameObject*, 3> cats{};  // 0 black cat in B, 1 black cat in M, 2 white cat in W
    GameObject* panel = nullptr;

    void Start() override;
    void OnTapDanballB();
    void OnTapDanballW();
    void OnTapDanballM();

private:
    Sequence Fail1();  // B out of turn
    Sequence Fail2();  // M out of turn
    Sequence Fail3();  // W out of turn
    Sequence OK();

    Animator* anim1 = nullptr;
    int number = 0;  // boxes opened so far
};
