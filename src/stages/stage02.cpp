/*
 * Plays one of two timed scenes, depending on which dish got the fish, and then reports the
 * result. Both scenes end in OnTapCat, which picks between cleared and failed by the `clear` flag
 * alone. Start resets that flag, and only the right dish sets it.
 */
#include "stages/stage02.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "shell/sound_controller.h"

void Stage2Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = catCh->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    food_ok->SetActive(false);
    food_fail->SetActive(false);
    clear = false;
}

void Stage2Manager::AttachFishtoOK() {
    StartSequence(Suucess());  // runs up to its first wait before `clear` is set
    // Setting the flag after the start is early enough, because OnTapCat reads it only after waits
    // of 0.5 + 1.0 + 1.5 + 1.0 = 4 seconds.
    clear = true;
}

void Stage2Manager::AttachFishtoFail() { StartSequence(Fail()); }

Sequence Stage2Manager::Suucess() {
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    PlaySE(0);
    food_ok->SetActive(true);
    co_await Wait(1.0);
    anim2->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    catCh->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1.0);
    OnTapCat();
}

// `clear` keeps the false from Start on this path, so the OnTapCat call after 0.5 + 0.7 + 1.7 =
// 2.9 seconds reports a failure.
Sequence Stage2Manager::Fail() {
    panel->SetActive(true);
    anim1->SetBool("Fail", true);
    co_await Wait(0.5);
    PlaySE(0);
    food_fail->SetActive(true);
    co_await Wait(0.7);
    PlaySE(1);
    anim2->SetBool("Fail", true);
    co_await Wait(1.7);
    OnTapCat();
}

void Stage2Manager::OnTapCat() {
    canvusUI->OffButton();
    if (clear)
        finishManagr->ClearGame();
    else
        finishManagr->failedGame1();
}
