#pragma once
// Stage 13: six face-down cards. Turned cards stay up; the first picture of which both
// cards are up decides: the two kittens find the kitten, two white or two black cats
// fail. Either way the beckoning cat lights up and calls the matching cat in.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage13Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;  // single room: never used
    std::array<GameObject*, 6> cards{};      // face down: 0 and 4 kittens, 1 and 2 white cats, 3 and 5 black cats
    std::array<GameObject*, 6> cardsOpen{};  // the same cards face up
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail"
    GameObject* catClear = nullptr;
    GameObject* catCh = nullptr;      // the kitten that walks in
    GameObject* catBlack = nullptr;   // has an Image
    GameObject* catWhite = nullptr;   // has an Image
    GameObject* panel = nullptr;
    GameObject* manaekiOn = nullptr;  // the beckoning cat lit
    GameObject* manaekiOff = nullptr;

    void Start() override;
    void OnTapCard(int i);

private:
    Sequence OK();
    Sequence FailW();
    Sequence FailB();
    Sequence WrongCat(GameObject* walker, const char* angrySprite, bool white);
    void CallIn(GameObject* walker);

    Animator* anim1 = nullptr;
    int countM = 0;  // kitten cards face up
    int countW = 0;  // white-cat cards
    int countB = 0;  // black-cat cards
};
