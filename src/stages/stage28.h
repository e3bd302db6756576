#pragma once
// Stage 28: spot the difference against the clock. The centre room shows the street as it
// should be, the right room the same street with five differences; all five tapped within
// 30 s find the kitten, the time running out first fails the stage.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage28Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    std::array<GameObject*, 5> seikai{};        // the circle of each difference found
    std::array<GameObject*, 5> seikaiButton{};  // the tap areas of the differences
    GameObject* textStart = nullptr;
    Text* startText = nullptr;
    GameObject* hole = nullptr;
    GameObject* sakana = nullptr;
    float totalTime = 30;  // seconds left
    Text* timerText = nullptr;
    Text* CountText = nullptr;
    GameObject* cat = nullptr;        // the kitten: "OK", "Fail"
    GameObject* parentCat = nullptr;  // the cats' group: "OK", "Fail"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;
    GameObject* PanleWalls = nullptr;
    GameObject* buttonRight = nullptr;

    void Start() override;
    void Update() override;  // the clock
    bool Idle() const override;
    void OnTapSeikai(int no);
    void OnTapCat();  // bound to nothing

private:
    Sequence GameStart();
    Sequence Clear();
    Sequence Fail();

    int count = 0;  // differences found
    bool fail1 = false;
    bool gamestart = false;
    bool clear = false;
    float seconds = 0;  // as shown
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
};
