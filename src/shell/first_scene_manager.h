#pragma once
// The title: texts for the language, the music, the title animation, the cleared mark
// and the one-time congratulation picture; the start button sends a new player into the
// opening and everyone else to the stage select.
#include "platform/object.h"

class Animator;
class Image;
class Text;

class FirstSceneManager : public Component {
public:
    GameObject* text = nullptr;         // the title animation ("Start")
    GameObject* panelPalent = nullptr;  // the title panel ("Move")
    Text* titleText = nullptr;
    Text* startText = nullptr;
    GameObject* line = nullptr;
    GameObject* clearText = nullptr;
    GameObject* twitter = nullptr;
    GameObject* clearImage = nullptr;
    Image* mofu1 = nullptr;

    void Start() override;

    void StartGame();
    void closeImage();
    void ClearLine();
    void Plivacy();
    void Twitter();
    void Line();
    void OnTapMofuro1();

private:
    Sequence Title();

    int stageNo = 0;
    int stageSum = 0;
    int clearCount = 0;
    int clearimage = 0;
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
};
