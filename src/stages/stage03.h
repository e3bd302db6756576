#pragma once
// Stage 3, the first microgame: cover the hole before START, or the cat group walking
// over it meets a mole. The very first play explains microgames in a window.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage3Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;  // never used: this stage keeps its arrows
    GameObject* manhole = nullptr;
    GameObject* mogura = nullptr;
    GameObject* hole = nullptr;
    GameObject* catClear = nullptr;
    GameObject* catCh = nullptr;
    GameObject* catParent = nullptr;
    GameObject* panel = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    static bool play;  // true from START on
    Text* minigameText = nullptr;
    Text* miniStart = nullptr;
    Text* text1 = nullptr;
    Text* text2 = nullptr;
    Text* text3 = nullptr;
    GameObject* howToplay = nullptr;
    GameObject* chutorial = nullptr;
    GameObject* howToplaypanel = nullptr;

    void Awake() override;
    void Start() override;

    void AttachManhole();  // the cover released over the hole
    void OnTapCat();       // START
    void CloseHow();

private:
    Sequence Chutorial2();
    Sequence StartGame();
    Sequence Suucess();
    Sequence Fail();

    Animator* anim1 = nullptr;
    Animator* anim3 = nullptr;
    int chutocount2 = 0;  // "CHUTO2": 0 until the window was closed once
    bool clear = false;   // the cover lies on the hole
};
