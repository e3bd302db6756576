/*
 * Plays one of three endings according to the number put in the square's centre. Each sequence
 * takes away the arrows, raises the panel, shows the number, animates the square and then brings
 * out a cat with a right or wrong mark, before the cat group reacts and finishManagr gets the
 * result. The handlers add nothing of their own, so a sequence started directly behaves the same.
 */
#include "stages/stage16.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage16Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    // Two animators: anim2 drives the square, anim1 the group of cats that comes out of it.
    anim2 = mahoujin->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catBlack->SetActive(false);
    catWhite->SetActive(false);
    cat->SetActive(false);
    maru->SetActive(false);
    batu->SetActive(false);
    for (GameObject* n : numbers) n->SetActive(false);
}

void Stage16Manager::Attach4ToMahoujin() { StartSequence(Fail1()); }
void Stage16Manager::Attach5ToMahoujin() { StartSequence(OK()); }
void Stage16Manager::Attach6ToMahoujin() { StartSequence(Fail2()); }

Sequence Stage16Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    // numbers is indexed by the number minus 4, so 5 is entry 1.
    numbers[1]->SetActive(true);
    co_await Wait(0.5);
    anim2->SetBool("Mahoujin", true);
    co_await Wait(1);
    PlaySE(15);
    cat->SetActive(true);
    maru->SetActive(true);
    // Gives the kitten a second on screen before the group animates; the clear call comes 5
    // seconds after the start.
    co_await Wait(1);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

Sequence Stage16Manager::Fail1() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    numbers[0]->SetActive(true);
    co_await Wait(0.5);
    anim2->SetBool("Mahoujin", true);
    co_await Wait(1);
    PlaySE(18);
    catBlack->SetActive(true);
    batu->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("Fail1", true);
    co_await Wait(1);
    // The angry picture waits until a second after "Fail1" is set, so the reaction is seen first;
    // the failure follows a second later.
    catBlack->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame3();
}

// The white cat answers the same "Fail1" as the black one: both stand in the same spot.
Sequence Stage16Manager::Fail2() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    numbers[2]->SetActive(true);
    co_await Wait(0.5);
    anim2->SetBool("Mahoujin", true);
    co_await Wait(1);
    PlaySE(18);
    catWhite->SetActive(true);
    batu->SetActive(true);
    co_await Wait(1);
    anim1->SetBool("Fail1", true);
    co_await Wait(1);
    catWhite->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
    PlaySE(5);
    co_await Wait(1);
    // The white cat reports through failedGame4, the black one through failedGame3; keep the call
    // paired with the cat shown.
    finishManagr->failedGame4();
}
