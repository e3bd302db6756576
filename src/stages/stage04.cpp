/*
 * Plays one of three endings, each started by its own tap handler as a coroutine that reports to
 * finishManagr in its last step. The door ends in failedGame3, the tree in failedGame4 and the
 * pole in ClearGame. Start has to run before a tap, because it fetches the animator on which each
 * ending sets a flag.
 */
#include "stages/stage04.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage4Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    clear = false;
    door_open->SetActive(false);
    catCh->SetActive(false);
}

void Stage4Manager::TapDoor() { StartSequence(Fail1()); }
void Stage4Manager::TapTree() { StartSequence(Fail2()); }
void Stage4Manager::TapDenchu() { StartSequence(OK()); }

Sequence Stage4Manager::Fail1() {
    canvusUI->OffButton();
    panel->SetActive(true);
    door_close->SetActive(false);
    door_open->SetActive(true);
    PlaySE(0);
    co_await Wait(0.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(1);
    catBlack->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame3();
}

Sequence Stage4Manager::Fail2() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    // The move is not awaited, so the flag below is set half a second into the tree's one-second
    // slide.
    Tween::MoveBy(tree, {150, 0, 0}, 1);
    co_await Wait(0.5);
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    catWhite->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame4();
}

// The arrows stay: the kitten was found where the player looked.
Sequence Stage4Manager::OK() {
    panel->SetActive(true);
    catCh->SetActive(true);
    PlaySE(0);
    co_await Wait(0.5);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    co_await Wait(1);
    PlaySE(4);
    // The cat group and the kitten give way to catClear without a wait between, so no frame shows
    // both.
    parentCat->SetActive(false);
    catCh->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}
