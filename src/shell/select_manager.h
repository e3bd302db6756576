#pragma once
// The stage select: reached stages have buttons, the rest a locked placeholder. A first
// tap selects a stage and shows its preview; a second tap on it starts it.
#include <vector>

#include "platform/object.h"

class Animator;
class Text;

class SelectManager : public Component {
public:
    std::vector<GameObject*> buttonsClear;  // element i: stage i + 1
    std::vector<Text*> buttonsClearText;
    std::vector<GameObject*> buttonsYet;
    GameObject* cat = nullptr;  // "Play", state "anim"
    GameObject* back = nullptr; // the preview picture
    GameObject* imageSettings = nullptr;
    GameObject* buttonOn = nullptr;
    GameObject* buttonOff = nullptr;
    GameObject* mofu1 = nullptr;
    Text* stageText = nullptr;

    void Start() override;

    void GoGameStage(int StageNo);
    void OnTapTop();
    void OnTapOP();
    void OnTapCat();
    void OnTapSettings();
    void CloseSettings();
    void Mute();
    void OnMusic();
    void OntapTwitter();
    void OntapWeb();
    void OnTapMofuro1();

private:
    void ShowSwitch(bool soundOn);

    int stage = 1;
    int selectedButton = -1;
    Animator* anim1 = nullptr;
    bool play = false;
};
