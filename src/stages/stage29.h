#pragma once
// Stage 29: three walls, a cat behind each: a black cat, a white cat and the kitten. Once
// the smartphone is picked up its signal blinks, and held over a wall it shows the face of
// the cat behind it. Tapping a wall knocks on it: the kitten's wall clears, the others fail.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage29Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail1", "Fail2"
    GameObject* catClear = nullptr;
    GameObject* catCh = nullptr;      // the kitten behind its wall: "OK"
    GameObject* panel = nullptr;
    GameObject* catWhite = nullptr;   // behind the white cat's wall (has an Image)
    GameObject* catBlack = nullptr;   // behind the black cat's wall (has an Image)
    GameObject* hukidasi = nullptr;   // the phone's speech bubble
    std::array<GameObject*, 3> marks{};  // in the bubble: 0 black cat, 1 white cat, 2 kitten
    std::array<GameObject*, 3> kabes{};  // the walls, same order; each "Kabe"
    GameObject* denpa = nullptr;      // the phone's signal
    static inline bool getSumaho = false;  // set by the phone's pick-up

    void Start() override;
    void Update() override;  // the signal blink
    bool Idle() const override;
    void TapKuro();
    void TapSiro();
    void TapMike();
    // Told by the held phone on every frame: which wall it is over, or none.
    void AttachSumahoToKuro();
    void AttachSumahoToSiro();
    void AttachSumahoToMike();
    void AttachSumahoToNone();

private:
    Sequence OK();
    Sequence Fail1();
    Sequence Fail2();
    void ShowMark(size_t wall);

    Animator* anim1 = nullptr;  // parentCat
    Animator* anim2 = nullptr;  // kabes[0]
    Animator* anim3 = nullptr;  // kabes[1]
    Animator* anim4 = nullptr;  // kabes[2]
    Animator* anim5 = nullptr;  // catCh
    float delta = 0;            // seconds since the blink cycle began
    float span = 2;
};
