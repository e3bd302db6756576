/*
 * Runs a countdown against a count of found differences and plays the outcome that comes first.
 * GameStart opens the clock, Update drains it, and OnTapSeikai counts towards five. The flags
 * clear and fail1 each stop Update, so once one outcome has begun the clock can't start the other.
 */
#include "stages/stage28.h"

#include <cstdio>
#include <string>

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

namespace {
// Rounds rather than cuts: 9.876 reads 9.88. The size passed to snprintf keeps the text within the
// buffer.
std::string TwoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// Either outcome plays in the right room, where the cats are, whichever room was on screen.
void ShowRightRoom(GameObject* walls) {
    walls->localPosition = {-1500, 0, 0};
}
}  // namespace

void Stage28Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    fail1 = false;
    gamestart = false;
    clear = false;
    // GameStart waits before it touches anything, so the lines below still hide their objects
    // ahead of its first change.
    StartSequence(GameStart());
    buttonRight->SetActive(false);
    hole->SetActive(false);
    sakana->SetActive(false);
    for (GameObject* mark : seikai) mark->SetActive(false);
    SetStartTexts(nullptr, startText);
    textStart->SetActive(false);
}

// The clock runs under the pause and hint menus too; it stops at the outcome.
void Stage28Manager::Update() {
    if (!gamestart || clear || fail1) return;
    totalTime -= Time::deltaTime();
    seconds = totalTime;
    timerText->text = TwoDecimals(seconds);
    // With 0.01 s left, a frame of 0.016 s gives -0.006, which would read -0.01; the text is
    // therefore written again as 0.00. Setting fail1 makes the next Update return early, so Fail
    // starts once.
    if (seconds < 0) {
        seconds = 0;
        fail1 = true;
        gamestart = false;
        timerText->text = TwoDecimals(0);
        StartSequence(Fail());
    }
}

// The clock runs only between the start and the end.
bool Stage28Manager::Idle() const { return !gamestart || clear || fail1; }

void Stage28Manager::OnTapSeikai(int no) {
    // Numbers outside the array are dropped before anything is counted or indexed.
    if (no < 0 || no >= static_cast<int>(seikai.size())) return;
    PlaySE(15);
    ++count;
    CountText->text = std::to_string(count);
    seikai[no]->SetActive(true);
    // The test is for equality, so Clear starts on the fifth count and not again on a later one.
    if (count == 5) {
        clear = true;
        StartSequence(Clear());
    }
}

void Stage28Manager::OnTapCat() {
    if (fail1)
        finishManagr->failedGame11();
    else
        finishManagr->ClearGame();
}

// The clock opens 2.5 s after the stage starts, together with the right arrow, so the introduction
// costs no playing time.
Sequence Stage28Manager::GameStart() {
    co_await Wait(1.5);
    PlaySE(6);
    textStart->SetActive(true);
    co_await Wait(1);
    textStart->SetActive(false);
    buttonRight->SetActive(true);
    gamestart = true;
}

Sequence Stage28Manager::Clear() {
    ShowRightRoom(PanleWalls);
    canvusUI->OffButton();
    panel->SetActive(true);
    co_await Wait(0.5);
    // The circles and tap areas lie over the street, so they go before the hole and the fish
    // appear.
    for (GameObject* mark : seikai) mark->SetActive(false);
    for (GameObject* area : seikaiButton) area->SetActive(false);
    PlaySE(0);
    hole->SetActive(true);
    co_await Wait(0.5);
    sakana->SetActive(true);
    co_await Wait(0.5);
    hole->SetActive(false);
    anim2->SetBool("OK", true);
    co_await Wait(0.5);
    co_await Wait(1);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

// The tap areas are switched off before the first wait, so they are gone while the failure plays.
// The group moves at 1 s, the kitten at 2 s, and the stage ends at 3.8 s.
Sequence Stage28Manager::Fail() {
    canvusUI->OffButton();
    PlaySE(18);
    ShowRightRoom(PanleWalls);
    panel->SetActive(true);
    for (GameObject* mark : seikai) mark->SetActive(false);
    for (GameObject* area : seikaiButton) area->SetActive(false);
    co_await Wait(1);
    PlaySE(0);
    anim1->SetBool("Fail", true);
    co_await Wait(1);
    anim2->SetBool("Fail", true);
    PlaySE(1);
    co_await Wait(1.8);
    finishManagr->failedGame6();
}
