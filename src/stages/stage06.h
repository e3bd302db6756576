#pragma once
// Stage 6: after START one of seven figures pops up every span seconds. Tapping the
// kitten clears; a black cat, a white cat or another figure each fail their own way.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage6Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    static bool playingGame;  // figures are popping up
    GameObject* textStart = nullptr;
    Text* startText = nullptr;  // left as the scene has it
    std::array<GameObject*, 7> character{};  // 0 and 3 black cats, 1 and 4 white cats
    GameObject* cat = nullptr;
    GameObject* button = nullptr;
    GameObject* parentCat = nullptr;  // the cat group: "OK" and "Fail<index>"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;

    void Start() override;
    void Update() override;
    bool Idle() const override;
    void onTapButton();
    void onTapFail(int no);
    void onTapOK();
    void OnTapCat();  // the stage's end, by the failure flags

private:
    Sequence GameStart();
    Sequence PlayMogura();
    Sequence Fail(int no);
    Sequence Clear();

    bool fail1 = false;  // a black cat was tapped
    bool fail2 = false;  // a white cat
    bool fail3 = false;  // another figure
    float delta = 0;     // since the last pop-up began
    float span = 1.5f;
    int no = 0;          // the latest pop-up's figure
    int position = 0;
    Animator* anim1 = nullptr;
};
