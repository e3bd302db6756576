#pragma once
// Stage 10: a black cat guards the closed store with the fish inside. The catnip on a
// dish lures it away; then the store opens, and the fish on the kitten's dish (the right
// one) brings the kitten. The fish on the left dish, or a tap on the guard, fails.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage10Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* storeOpen = nullptr;
    GameObject* storeClose = nullptr;
    std::array<GameObject*, 2> blackCats{};  // the black cat at the left (0) and right (1) dish
    std::array<GameObject*, 2> fishs{};      // the fish on the left (0) and right (1) dish
    std::array<GameObject*, 2> matatabi{};   // the catnip on the left (0) and right (1) dish
    static inline bool onMatatabileft = false;   // read by the fish's release
    static inline bool onMatatabiright = false;
    GameObject* cat = nullptr;        // the kitten that eats from the dishes: "OK", "Fail"
    GameObject* catblack = nullptr;   // the black cat guarding the store: "Fail2", "Fail3"
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail1", "Fail2", "Fail3"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;
    Text* matatabiText = nullptr;     // the catnip's label
    GameObject* imageSakana = nullptr;  // the fish inside the store

    void Awake() override;
    void Start() override;

    void AttchMatatabiToSara0();  // the catnip released over the left dish
    void AttchMatatabiToSara1();  // ... over the right one
    void OnTapStore();
    void onTapBlackCat();
    void AttchSakanaToSaraM();
    void AttchSakanaToSaraB();

    // Started by the fish's release.
    Sequence OK();
    Sequence Fail1();

private:
    Sequence Fail2();  // the store opened under the guard's nose
    Sequence Fail3();  // the guard tapped

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    Animator* anim3 = nullptr;
    bool tapCat = false;  // the guard has been tapped once
};
