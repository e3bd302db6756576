#pragma once
// Stage 1: the kitten hides in a pipe and comes out for the cat teaser. The very first
// play also teaches the game with a how-to-play window.
#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage1Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* cat = nullptr;  // the kitten coming out of the pipe; inactive in the scene
    Text* text1 = nullptr;
    Text* text2 = nullptr;
    Text* text3 = nullptr;
    GameObject* parentCat = nullptr;
    GameObject* panel = nullptr;
    GameObject* clearCat = nullptr;
    GameObject* howToplay = nullptr;
    GameObject* chutorial = nullptr;
    GameObject* howToplaypanel = nullptr;
    Text* asobikataText = nullptr;

    void Awake() override;
    void Start() override;

    void AttachNekojarasiToDenchu();  // the teaser released over the pipe
    void CloseHow();
    void OnTapCat();

private:
    Sequence Chutorial();
    Sequence NekoJarasi();

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    Animator* anim3 = nullptr;

    int chutocount = 0;  // "CHUTO": 0 until the window was closed once
};
