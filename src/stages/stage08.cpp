#include "stages/stage08.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

namespace {
// Frame times summed in a float can fall a hair short of the limit (600 steps of 1/60 s);
// the slack brings the night on the frame that reaches it.
constexpr float countSlack = 1e-4f;
// The sun's climb is a step per frame, not per second.
constexpr float sunStep = 0.01f;
}  // namespace

void Stage8Manager::Start() {
    flag1 = false;
    flag2 = false;
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    ontap = false;
    catClear->SetActive(false);
    signal_green->SetActive(false);
    signal_red->SetActive(true);
    signalY_on->SetActive(false);
    SetStartTexts(startButonText, startText);
    parentCat->SetActive(false);
    textStart->SetActive(false);
}

// The count and the sun run under the pause and hint menus too.
void Stage8Manager::Update() {
    if (!ontap) {
        countup += Time::deltaTime();
        sun->localPosition.y += sunStep;
    }
    if (countup >= timeLimit - countSlack) {
        flag1 = true;
        stageHaikei->GetComponent<Image>()->SetSprite("image/haikei_night");
        cat->GetComponent<Image>()->SetSprite("image/Cats/Cat_Ch6_sleep");
    }
}

// Stopped by START, before nightfall.
bool Stage8Manager::Idle() const { return ontap && countup < timeLimit - countSlack; }

void Stage8Manager::OnTapSignal() {
    PlayClickSE();
    signalY_off->SetActive(false);
    signalY_on->SetActive(true);
    signal_green->SetActive(true);
    signal_red->SetActive(true);
    flag2 = true;
}

void Stage8Manager::OnTapCat() {
    ontap = true;
    StartSequence(StartGame());
    canvusUI->OffButton();
}

Sequence Stage8Manager::StartGame() {
    co_await CallStart({panel, buttonStart, textStart, parentCat});
    if (flag1 && flag2)
        StartSequence(Success());
    else if (flag2)
        StartSequence(Fail2());
    else
        StartSequence(Fail1());
}

Sequence Stage8Manager::Success() {
    countup = 0;
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    finishManagr->ClearGame();
}

Sequence Stage8Manager::Fail1() { co_await CarDrivesThrough(panel, anim1, "Fail1", car, finishManagr); }

Sequence Stage8Manager::Fail2() {
    panel->SetActive(true);
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    Tween::MoveBy(cat, {-900, 0, 0}, 1);
    PlaySE(1);
    co_await Wait(2);
    finishManagr->failedGame6();
}
