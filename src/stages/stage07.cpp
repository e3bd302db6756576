/*
 * Decides the ending from one flag, clear, which the coin's handler sets and the key's handler
 * reads to choose Success or Fail. Both sequences open the shop, play their animation and finish
 * in OnTapCat, which turns clear into the report to finishManagr. Start hides the open shop and
 * the kitten beforehand.
 */
#include "stages/stage07.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "shell/sound_controller.h"

void Stage7Manager::Start() {
    clear = false;
    denwaOn->SetActive(false);
    sound->SetActive(false);
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    cat->SetActive(false);
    storeOpen->SetActive(false);
}

// The coin alone ends nothing: the outcome waits for the key.
void Stage7Manager::AttchEnToDenwa() {
    PlaySE(8);
    denwaOff->SetActive(false);
    denwaOn->SetActive(true);
    sound->SetActive(true);
    cat->SetActive(true);
    clear = true;
}

void Stage7Manager::AttchKeyToStore() {
    if (clear)
        StartSequence(Success());
    else
        StartSequence(Fail());
}

// Reads clear as it stands at the end of the sequence, 3.5 s after Success began or 3 s after Fail
// began.
void Stage7Manager::OnTapCat() {
    if (clear)
        finishManagr->ClearGame();
    else
        finishManagr->failedGame1();
}

Sequence Stage7Manager::Success() {
    panel->SetActive(true);
    storeOpen->SetActive(true);
    storeClose->SetActive(false);
    PlaySE(26);
    co_await Wait(1);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    OnTapCat();
}

Sequence Stage7Manager::Fail() {
    canvusUI->OffButton();
    panel->SetActive(true);
    storeOpen->SetActive(true);
    storeClose->SetActive(false);
    PlaySE(26);
    co_await Wait(1);
    anim1->SetBool("Fail", true);
    co_await Wait(2);
    OnTapCat();
}
