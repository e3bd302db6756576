/*
 * Plays one of four endings according to the button tapped. The tap handlers differ only in the
 * flag they raise; they all start GameStart, which runs the common intro and then reads the flags
 * to pick the ending. Each ending waits through its own animation and finishes by calling
 * finishManagr. The flags are cleared in Start alone, so a choice holds until the stage is set up
 * again.
 */
#include "stages/stage19.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage19Manager::Start() {
    red = false;
    blue = false;
    green = false;
    yellow = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = catDash->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catBlack->SetActive(false);
    catWhite->SetActive(false);
    cat->SetActive(false);
    hole->SetActive(false);
    // This class has no start button text, so null takes that place.
    SetStartTexts(nullptr, startText);
    textStart->SetActive(false);
}

void Stage19Manager::OnTapRed() {
    // The flag has to be raised before GameStart reaches its branch, because the sequence takes no
    // argument that tells it the colour.
    red = true;
    StartSequence(GameStart());
}

void Stage19Manager::OnTapBlue() {
    blue = true;
    StartSequence(GameStart());
}

void Stage19Manager::OnTapYellow() {
    yellow = true;
    StartSequence(GameStart());
}

void Stage19Manager::OnTapGreen() {
    green = true;
    StartSequence(GameStart());
}

// Hides the buttons rather than destroying them, and tolerates empty slots in the list.
void Stage19Manager::deleteButton() {
    for (GameObject* b : buttons)
        if (b) b->SetActive(false);
}

Sequence Stage19Manager::GameStart() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    deleteButton();
    co_await Wait(0.5);
    PlaySE(6);
    hole->SetActive(true);
    textStart->SetActive(true);
    co_await Wait(0.7);
    textStart->SetActive(false);
    panel->SetActive(false);
    // Tested in a fixed order, so red would win over blue, yellow and green if several flags were
    // set. By now the intro has waited 0.5 + 0.7 = 1.2.
    if (red)
        StartSequence(Fail1());
    else if (blue)
        StartSequence(Fail2());
    else if (yellow)
        StartSequence(Fail3());
    else if (green)
        StartSequence(OK());
}

Sequence Stage19Manager::Fail1() {
    panel->SetActive(true);
    co_await Wait(1);
    PlaySE(18);
    catBlack->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.1);
    // The sprite changes 1.1 after the group's animation starts, so the angry face comes as a
    // reaction to it; catBlack needs an Image for this.
    catBlack->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame3();
}

Sequence Stage19Manager::Fail2() {
    panel->SetActive(true);
    co_await Wait(1);
    PlaySE(18);
    catWhite->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.1);
    catWhite->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame4();
}

Sequence Stage19Manager::Fail3() {
    panel->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    PlaySE(18);
    // catDash is not hidden in Start or activated here; its "Dash" bool is all that sets it going.
    anim2->SetBool("Dash", true);
    co_await Wait(0.8);
    PlaySE(0);
    co_await Wait(0.5);
    parentCat->SetActive(false);
    co_await Wait(0.5);
    finishManagr->failedGame9();
}

Sequence Stage19Manager::OK() {
    panel->SetActive(true);
    co_await Wait(1);
    PlaySE(15);
    cat->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    // The kitten and the group go in the same step as catClear appears, so the two pictures never
    // overlap.
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}
