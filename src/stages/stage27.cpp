/*
 * Puts the chosen thing into the frame and plays the crossing that follows from it. The stick, the
 * candy, the finished post and the present start StartGame at once, while the pole and the machine
 * only change the picture in the frame. StartGame then branches on clear, which the present alone
 * sets.
 */
#include "stages/stage27.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "shell/sound_controller.h"

void Stage27Manager::Start() {
    // item1 and item2 are static, so without this reset they would keep their values from an
    // earlier play.
    item1 = false;
    item2 = false;
    clear = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = things[5]->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    signal_green->SetActive(false);
    signal_red->SetActive(true);
    SetStartTexts(startButonText, startText);
    parentCat->SetActive(false);
    textStart->SetActive(false);
    iwai->SetActive(false);
    // Runs after anim2 was taken from things[5]; Success sets its bool once AttachPresentToWaku
    // has shown that object.
    for (GameObject* t : things) t->SetActive(false);
}

void Stage27Manager::AttachStickToWaku() {
    PlaySE(0);
    things[0]->SetActive(true);
    StartSequence(StartGame());
}

void Stage27Manager::AttachCandyToWaku() {
    PlaySE(0);
    things[1]->SetActive(true);
    StartSequence(StartGame());
}

// The pieces of a signal post: the frame now takes only the machine, then the button.
void Stage27Manager::AttachBouToWaku() {
    item1 = true;
    PlaySE(0);
    things[2]->SetActive(true);
}

void Stage27Manager::AttachKikaiToWaku() {
    item2 = true;
    PlaySE(0);
    // things[3] pictures the pole and the machine together, so the pole alone has to go.
    things[2]->SetActive(false);
    things[3]->SetActive(true);
}

void Stage27Manager::AttachButtonToWaku() {
    PlaySE(0);
    things[3]->SetActive(false);
    things[4]->SetActive(true);
    StartSequence(StartGame());
}

void Stage27Manager::AttachPresentToWaku() {
    PlaySE(0);
    things[5]->SetActive(true);
    clear = true;
    StartSequence(StartGame());
}

// START with no present in the frame leaves clear false and leads to Fail1.
void Stage27Manager::OnTapCat() {
    StartSequence(StartGame());
    canvusUI->OffButton();
}

Sequence Stage27Manager::StartGame() {
    waku->SetActive(false);
    canvusUI->OffButton();
    // parentCat has been hidden since Start and is handed over here; both outcomes drive its
    // Animator afterwards.
    co_await CallStart({panel, buttonStart, textStart, parentCat});
    if (clear)
        StartSequence(Success());
    else
        StartSequence(Fail1());
}

// The waits set the order: the present bursts at 0.3 s, the light turns green at 0.7 s, the cat
// sets off at 1.5 s and the clear picture comes at 3 s. A longer clip needs its wait changed too.
Sequence Stage27Manager::Success() {
    anim2->SetBool("Present", true);
    co_await Wait(0.3);
    things[5]->SetActive(false);
    things[6]->SetActive(true);
    iwai->SetActive(true);
    PlaySE(22);
    co_await Wait(0.4);
    iwai->SetActive(false);
    signal_green->SetActive(true);
    signal_red->SetActive(false);
    co_await Wait(0.8);
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    finishManagr->ClearGame();
}

Sequence Stage27Manager::Fail1() { co_await CarDrivesThrough(panel, anim1, "Fail1", car, finishManagr); }
