#include "stages/stage05.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

namespace {
// Frame times summed in a float can fall a hair short of the limit (at 30 fps, 210
// frames make 6.99999 s); the slack turns the light on the frame that reaches it.
constexpr float countSlack = 1e-4f;
}  // namespace

void Stage5Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    ontap = false;
    catClear->SetActive(false);
    clear = false;
    signal_green->SetActive(false);
    signal_red->SetActive(true);
    SetStartTexts(startButonText, startText);
    parentCat->SetActive(false);
    textStart->SetActive(false);
}

// The count runs under the pause and hint menus too: nothing slows the clock.
void Stage5Manager::Update() {
    if (!ontap) countup += Time::deltaTime();
    if (countup >= timeLimit - countSlack) {
        clear = true;
        signal_green->SetActive(true);
        signal_red->SetActive(false);
    }
}

// Stopped by START, before the light turns.
bool Stage5Manager::Idle() const { return ontap && countup < timeLimit - countSlack; }

void Stage5Manager::OnTapCat() {
    ontap = true;
    StartSequence(StartGame());
    canvusUI->OffButton();
}

Sequence Stage5Manager::StartGame() {
    co_await CallStart({panel, buttonStart, textStart, parentCat});
    if (clear)
        StartSequence(Success());
    else
        StartSequence(Fail());
}

Sequence Stage5Manager::Success() {
    panel->SetActive(true);
    countup = 0;
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    finishManagr->ClearGame();
}

Sequence Stage5Manager::Fail() { co_await CarDrivesThrough(panel, anim1, "Fail", car, finishManagr); }
