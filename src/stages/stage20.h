#pragma once
// Stage 20: a book shop and a fish shop with shutters, three books and a portable stove
// by the black cat. Light the stove with the match, then the fish grilled on it brings
// the kitten out; the fish on the cold stove, the wrong books and the black cat fail.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage20Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* store_book_Open = nullptr;
    GameObject* store_book_Close = nullptr;
    GameObject* store_fish_Open = nullptr;
    GameObject* store_fish_Close = nullptr;
    GameObject* fish = nullptr;      // the raw fish on the stove
    GameObject* fishfire = nullptr;  // the grilled fish
    GameObject* smoke = nullptr;
    GameObject* fire = nullptr;
    GameObject* cat = nullptr;       // the kitten: "OK"
    GameObject* catblack = nullptr;  // "Fail1", "Fail2", "OK"
    GameObject* catwhite = nullptr;  // behind book 1 (has an Image)
    GameObject* catmike2 = nullptr;  // behind book 2 (has an Image)
    std::array<GameObject*, 3> books{};
    GameObject* parentCat = nullptr;  // "Fail1" .. "Fail4", "OK"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;

    void Start() override;
    void OnTapBookStore();
    void OnTapSakanaStore();
    void OnTapBook(int no);
    void onTapBlackCat();
    void AttachMatchiToConro();  // the match released over the stove
    void AttachFishToConro();    // the fish released over the stove

private:
    Sequence OK();
    Sequence Fail1();
    Sequence Fail2();
    Sequence Fail3();
    Sequence Fail4();

    bool onFire = false;
    Animator* anim1 = nullptr;  // parentCat
    Animator* anim2 = nullptr;  // cat
    Animator* anim3 = nullptr;  // catblack
    bool tapCat = false;
};
