/*
 * Plays the opening of a stage and a failure by a passing car as coroutines paced by waits.
 */
#include "framework/timed_run.h"

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "shell/sound_controller.h"

// call is taken by value so that the coroutine keeps its own copy across the waits. Only cats may
// be null; the waits add up to 3 s.
Sequence CallStart(StartCall call) {
    call.panel->SetActive(true);
    call.buttonStart->SetActive(false);
    co_await Wait(0.5);
    PlaySE(6);
    if (call.cats) call.cats->SetActive(true);
    call.textStart->SetActive(true);
    co_await Wait(2);
    call.textStart->SetActive(false);
    co_await Wait(0.5);
}

Sequence CarDrivesThrough(GameObject* panel, Animator* anim, const char* fail, GameObject* car, FinishManagr* finish) {
    panel->SetActive(true);
    anim->SetBool(fail, true);
    co_await Wait(0.2);
    Tween::MoveBy(car, {-500, 0, 0}, 0.5);
    // Matches the 0.5 given to the tween, so the sound follows the move.
    co_await Wait(0.5);
    PlaySE(25);
    co_await Wait(1.5);
    finish->failedGame5();
}
