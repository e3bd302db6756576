/*
 * Accepts a single answer and plays its ending. Each tap handler checks tapbutton, sets it and
 * starts a sequence, and only Start clears it again. The right answer has its own sequence; the
 * two wrong ones go through WrongAnswer with different arguments. In each ending the answer mark
 * is shown first, then the hole and the cat together, and finishManagr is called last.
 */
#include "stages/stage23.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage23Manager::Start() {
    tapbutton = false;
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catBlack->SetActive(false);
    catWhite->SetActive(false);
    cat->SetActive(false);
    hole->SetActive(false);
    for (GameObject* mark : kigo) mark->SetActive(false);
}

// Only the first answer counts.
void Stage23Manager::OnTapHat() {
    if (tapbutton) return;
    PlaySE(0);
    // Set before the sequence starts, so a tap on another object during the ending returns early
    // and cannot start a second one.
    tapbutton = true;
    StartSequence(Fail1());
}

void Stage23Manager::OnTapEgg() {
    if (tapbutton) return;
    PlaySE(0);
    tapbutton = true;
    StartSequence(Fail2());
}

void Stage23Manager::OnTapCup() {
    if (tapbutton) return;
    PlaySE(0);
    tapbutton = true;
    StartSequence(OK());
}

Sequence Stage23Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    kigo[2]->SetActive(true);
    PlaySE(15);
    co_await Wait(1);
    PlaySE(0);
    hole->SetActive(true);
    cat->SetActive(true);
    co_await Wait(1);
    // The group reacts at 2, the clear picture replaces it at 3.5 and ClearGame follows at 4.5.
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

// Not a coroutine itself: it hands back the sequence WrongAnswer creates, and StartSequence runs
// that one directly.
Sequence Stage23Manager::Fail1() { return WrongAnswer(0, catBlack, "image/Cats/Cat_kuro_ikari", true); }
Sequence Stage23Manager::Fail2() { return WrongAnswer(1, catWhite, "image/Cats/Cat_siro_ikari_left", false); }

// mark must match the answer's slot in kigo, and black must agree with angryCat, as it alone picks
// the outcome. angrySprite is read after waits of 1 + 1 + 1.1, so the string has to live that
// long.
Sequence Stage23Manager::WrongAnswer(int mark, GameObject* angryCat, const char* angrySprite, bool black) {
    canvusUI->OffButton();
    panel->SetActive(true);
    kigo[mark]->SetActive(true);
    PlaySE(18);
    co_await Wait(1);
    PlaySE(0);
    hole->SetActive(true);
    angryCat->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.1);
    angryCat->GetComponent<Image>()->SetSprite(angrySprite);
    PlaySE(5);
    co_await Wait(1);
    if (black)
        finishManagr->failedGame3();
    else
        finishManagr->failedGame4();
}
