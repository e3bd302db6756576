#pragma once
// Stage 30, the last: a flower shop, a feeding dish and three street cats in the centre
// room; a utility pole, a white cat and a small tree in the right one. Catnip in the dish
// draws the street cats to it and leaves their teaser behind; the tree moved aside shows
// the kitten, and the teaser hung on the pole then brings it out for good. A street cat
// tapped, a flower on the pole, or the teaser before the tree was moved all fail.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage30Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* cat = nullptr;         // the kitten when no letter was posted: "OK"
    GameObject* cat1 = nullptr;        // the kitten when the letter was posted: "OK"
    GameObject* tree = nullptr;
    GameObject* catWhite = nullptr;    // by the pole: "OK", "Fail"
    GameObject* catsBefore = nullptr;  // the street cats before the catnip
    GameObject* catsAfter = nullptr;   // ... and at the dish after it
    GameObject* storeClose = nullptr;
    GameObject* storeOpen = nullptr;
    GameObject* parentCat = nullptr;   // the cat group: "OK", "Fail1" to "Fail6"
    std::array<GameObject*, 3> cats{};  // 0 the black cat, 1 the calico, 2 the second calico
    GameObject* panel = nullptr;
    GameObject* nekojarasi = nullptr;  // the teaser, left behind once the catnip is out
    GameObject* matatabi = nullptr;    // the catnip in the dish
    Text* matatabiText = nullptr;      // the catnip's label

    void Awake() override;
    void Start() override;
    void OntapStore();
    void AttachMatatabiToDish();
    void OnTapTree();
    void OnTapneko(int no);
    void AttachNekojarasiToDenchu();
    void AttachHanaWtoDenchu();
    void AttachHanaYtoDenchu();
    void OnTapCat();  // the end of a street cat's failure, by failno

private:
    Sequence Fail();
    Sequence NekoJarasi();
    Sequence HanaW();
    Sequence HanaY();
    Sequence Hana(const char* param);

    int failno = 0;              // the street cat tapped
    Animator* anim1 = nullptr;   // parentCat
    Animator* anim2 = nullptr;   // catWhite
    Animator* anim3 = nullptr;   // the kitten figure in use
    bool tapCat = false;         // the tree was moved and the kitten is out
    bool tapnekos = false;       // a street cat was tapped
    int tegamiCount = 0;         // "Tegami" when the scene was made
};
