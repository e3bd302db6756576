/*
 * Paints a marking on the road and then plays out the crossing. The three Attach handlers go
 * through Paint, and only the W one sets clear. START runs StartGame, which waits for CallStart to
 * finish and then reads clear to choose Success or Fail. Start has to come first, because it
 * fetches the animators that Paint and the endings use.
 */
#include "stages/stage11.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage11Manager::Start() {
    clear = false;
    onPainting = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = moji->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    SetStartTexts(startButonText, startText);
    parentCat->SetActive(false);
    textStart->SetActive(false);
}

void Stage11Manager::Paint(const char* sprite) {
    onPainting = true;
    // The sprite goes in before the flag, so the animation starts on the chosen marking.
    moji->GetComponent<Image>()->SetSprite(sprite);
    anim2->SetBool("Moji", true);
}

void Stage11Manager::AttachWtoRoad() {
    Paint("image/moji_stop");
    clear = true;
}

void Stage11Manager::AttachPtoRoad() { Paint("image/moji_hart"); }

void Stage11Manager::AttachYtoRoad() { Paint("image/moji_star"); }

void Stage11Manager::OnTapCat() {
    StartSequence(StartGame());
    canvusUI->OffButton();
}

Sequence Stage11Manager::StartGame() {
    co_await CallStart({panel, buttonStart, textStart, parentCat});
    if (clear)
        StartSequence(Success());
    else
        StartSequence(Fail());
}

// The car reads the marking and brakes short of the crossing.
Sequence Stage11Manager::Success() {
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(0.2);
    Tween::MoveBy(car, {-200, 0, 0}, 0.2);
    co_await Wait(0.2);
    // The sound falls at the end of the car's 0.2 s move, 0.4 s after the "OK" flag.
    PlaySE(27);
    co_await Wait(1.3);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    finishManagr->ClearGame();
}

Sequence Stage11Manager::Fail() { co_await CarDrivesThrough(panel, anim1, "Fail", car, finishManagr); }
