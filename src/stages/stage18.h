#pragma once
// Stage 18: a water tap without its handle, a liquor shop with its shutter down, and the
// kitten's dish. The gear handle makes the tap run into a puddle; the bucket dipped there
// becomes a bucket of water for the dish. A flower on the tap, or beer in the dish, fails.
#include <vector>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage18Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    std::vector<GameObject*> jaguchis;       // 0 as found, 1 white flower, 2 yellow flower, 3 handle
    std::vector<GameObject*> drinks;         // in the dish: 0 beer, 1 water
    std::vector<GameObject*> jaguchithings;  // from the tap: 0 white petals, 1 yellow petals, 2 the puddle
    GameObject* baketu = nullptr;
    GameObject* store_Open = nullptr;
    GameObject* store_Close = nullptr;
    GameObject* cat = nullptr;        // the kitten: "Fail", "OK"
    GameObject* parentCat = nullptr;  // the cat group: "Fail1", "Fail2", "OK"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;

    void Start() override;

    void OnTapStore();
    void AttachFlowerWToJaguchi();
    void AttachFlowerYToJaguchi();
    void AttachHagurumaToJaguchi();
    void AttachBaketuToMizutmari();
    void AttachBeerToSara();
    void AttachWaterToSara();

    // Started by the drinks themselves when they are let go over the dish.
    Sequence OK();
    Sequence Fail3();

private:
    Sequence Mizutamari();
    Sequence Fail1();
    Sequence Fail2();

    Animator* anim1 = nullptr;  // parentCat's
    Animator* anim2 = nullptr;  // cat's
};
