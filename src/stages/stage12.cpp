/*
 * Plays stage 12: Start hides what appears later and fetches three animators, and the tap and drop
 * handlers either switch scenery at once or start a timed sequence. Food on the cat's dish raises
 * the panel, animates the cat group and then the kitten, and reports a result to finishManagr. The
 * bone on the dog's dish takes away the dog's tap area instead, and the stage goes on.
 */
#include "stages/stage12.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "shell/sound_controller.h"

void Stage12Manager::Start() {
    moveTree = false;
    tappingDog = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    anim3 = dog->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    bone->SetActive(false);
    storeNikuOpen->SetActive(false);
    storeYasaiOpen->SetActive(false);
    for (GameObject* food : foods) food->SetActive(false);
}

void Stage12Manager::OnTapYasaiStore() {
    PlaySE(26);
    storeYasaiClose->SetActive(false);
    storeYasaiOpen->SetActive(true);
}

void Stage12Manager::OntapTree() {
    // moveTree is cleared in Start alone, so a second tap cannot push the tree another 150 units.
    if (moveTree) return;
    moveTree = true;
    PlaySE(0);
    Tween::MoveBy(tree, {150, 0, 0}, 1);
}

void Stage12Manager::AttchKeyToStore() {
    PlaySE(26);
    storeNikuClose->SetActive(false);
    storeNikuOpen->SetActive(true);
}

void Stage12Manager::OnTapDog() {
    // Without this latch a second tap during the two seconds of TapDog would start it again and
    // report the failure twice.
    if (tappingDog) return;
    tappingDog = true;
    StartSequence(TapDog());
}

void Stage12Manager::AttchBoneToSaraD() { StartSequence(Dog()); }
void Stage12Manager::AttchMomoToSara() { StartSequence(Fail1()); }
void Stage12Manager::AttchtomatoToSara() { StartSequence(Fail2()); }
void Stage12Manager::AttchSakanaToSara() { StartSequence(OK()); }

// The dog takes the bone to its dish and is busy with it from then on.
Sequence Stage12Manager::Dog() {
    // Goes off before the first wait, so the dog cannot be tapped during the bone animation or
    // after it.
    dogButton->SetActive(false);
    PlaySE(0);
    bone->SetActive(true);
    co_await Wait(0.3);
    PlaySE(9);
    anim3->SetBool("Dog", true);
    co_await Wait(0.3);
    bone->SetActive(false);
}

// No cover and the arrows stay: the bark ends the stage by itself.
Sequence Stage12Manager::TapDog() {
    PlaySE(0);
    anim1->SetBool("Fail4", true);
    co_await Wait(1);
    PlaySE(9);
    anim3->SetBool("Fail", true);
    co_await Wait(1);
    finishManagr->failedGame15();
}

Sequence Stage12Manager::Fail1() { return WrongFood("Fail1", 0); }
Sequence Stage12Manager::Fail2() { return WrongFood("Fail2", 1); }

// food indexes foods: Fail1 passes 0 for the peach, Fail2 passes 1 for the tomato. The failure is
// reported 0.5 + 1 + 1.8 = 3.3 seconds in.
Sequence Stage12Manager::WrongFood(const char* param, int food) {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool(param, true);
    co_await Wait(0.5);
    foods[food]->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("Fail", true);
    PlaySE(1);
    co_await Wait(1.8);
    finishManagr->failedGame6();
}

Sequence Stage12Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    foods[2]->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(0.8);
    finishManagr->ClearGame();
}
