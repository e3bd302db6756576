#pragma once
// Stage 11: a road the cats must cross. One marking can be painted on it with one of three
// paint cans; START sends the cat group across, and only the stop marking makes the car
// brake in time.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage11Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* catClear = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* cat = nullptr;
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail"
    GameObject* moji = nullptr;       // the road marking (has an Image): "Moji"
    GameObject* panel = nullptr;
    GameObject* car = nullptr;
    static inline bool onPainting = false;  // a marking is on the road; the cans refuse another

    void Start() override;
    void AttachWtoRoad();  // white: the stop marking
    void AttachPtoRoad();  // pink: a heart
    void AttachYtoRoad();  // yellow: a star
    void OnTapCat();       // START

private:
    Sequence StartGame();
    Sequence Success();
    Sequence Fail();
    void Paint(const char* sprite);

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    bool clear = false;  // the stop marking is on the road
};
