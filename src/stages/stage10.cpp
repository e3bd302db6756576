/*
 * Steers a stage with two steps: catnip on a dish, then fish on a dish. Either catnip handler
 * moves the black cat off the store by hiding catblack and showing the cat at that dish, and sets
 * a static flag. OnTapStore opens the store when one of the flags is set and otherwise plays
 * Fail2. The fish decides between OK and Fail1, and each sequence ends in one report to
 * finishManagr.
 */
#include "stages/stage10.h"

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/ui.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

namespace {
// Static flags are not rebuilt with the component, so they are cleared here as well as in Start.
ResetOnBoot reset([] {
    Stage10Manager::onMatatabileft = false;
    Stage10Manager::onMatatabiright = false;
});
}  // namespace

void Stage10Manager::Awake() { matatabiText->text = IsJapanese() ? "またたび" : "cat powder"; }

void Stage10Manager::Start() {
    tapCat = false;
    onMatatabileft = false;
    onMatatabiright = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    anim3 = catblack->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    storeOpen->SetActive(false);
    // One index serves three arrays, which all have to keep the same length, now 2.
    for (size_t i = 0; i < fishs.size(); ++i) {
        fishs[i]->SetActive(false);
        blackCats[i]->SetActive(false);
        matatabi[i]->SetActive(false);
    }
}

void Stage10Manager::AttchMatatabiToSara0() {
    PlaySE(0);
    catblack->SetActive(false);
    matatabi[0]->SetActive(true);
    blackCats[0]->SetActive(true);
    onMatatabileft = true;
}

void Stage10Manager::AttchMatatabiToSara1() {
    PlaySE(0);
    catblack->SetActive(false);
    matatabi[1]->SetActive(true);
    blackCats[1]->SetActive(true);
    onMatatabiright = true;
}

void Stage10Manager::OnTapStore() {
    if (!onMatatabileft && !onMatatabiright) {
        StartSequence(Fail2());
        return;
    }
    PlaySE(26);
    storeClose->SetActive(false);
    storeOpen->SetActive(true);
}

void Stage10Manager::onTapBlackCat() {
    PlaySE(0);
    // The sound plays on each tap, but tapCat lets Fail3 start only once until Start clears it.
    if (!tapCat) {
        StartSequence(Fail3());
        tapCat = true;
    }
}

void Stage10Manager::AttchSakanaToSaraM() { StartSequence(OK()); }
void Stage10Manager::AttchSakanaToSaraB() { StartSequence(Fail1()); }

Sequence Stage10Manager::Fail2() {
    panel->SetActive(true);
    PlaySE(26);
    storeClose->SetActive(false);
    storeOpen->SetActive(true);
    co_await Wait(0.7);
    PlaySE(0);
    // The guard acts first: the fish vanishes 0.6 s after this flag, and the cat group reacts 2.9
    // s after it.
    anim3->SetBool("Fail2", true);
    co_await Wait(0.6);
    imageSakana->SetActive(false);
    co_await Wait(0.8);
    PlaySE(1);
    co_await Wait(1.5);
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    finishManagr->failedGame6();
}

Sequence Stage10Manager::Fail3() {
    panel->SetActive(true);
    anim1->SetBool("Fail3", true);
    co_await Wait(1);
    PlaySE(5);
    anim3->SetBool("Fail3", true);
    co_await Wait(1);
    finishManagr->failedGame3();
}

Sequence Stage10Manager::Fail1() {
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("Fail1", true);
    co_await Wait(0.5);
    fishs[0]->SetActive(true);
    co_await Wait(1);
    // The kitten's animator takes "Fail", while the cat group's takes "Fail1".
    anim2->SetBool("Fail", true);
    PlaySE(1);
    co_await Wait(1.5);
    finishManagr->failedGame6();
}

Sequence Stage10Manager::OK() {
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    fishs[1]->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}
