/*
 * Takes three gifts in a fixed order and then ends according to the signal. count is the index of
 * the gift now wanted and also selects its entries in mamagoto and hukidasi. A right gift advances
 * count through SeikaiAnimation; a wrong one goes through FailAnimation to Fail1 with no second
 * try. After the third, onSignal decides between OK and Fail2. putItem is true while a gift is
 * being answered and is released only if another is to follow.
 */
#include "stages/stage24.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "shell/sound_controller.h"

void Stage24Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    putItem = false;
    count = 0;
    onSignal = false;
    for (GameObject* o : mamagoto) o->SetActive(false);
    for (GameObject* o : hukidasi) o->SetActive(false);
    seikai->SetActive(false);
    hazure->SetActive(false);
    // Comes after the loop that hides them all, leaving just the first request visible.
    hukidasi[0]->SetActive(true);
    hurosiki_after->SetActive(false);
    signal_red->SetActive(false);
    signalY_off->SetActive(false);
}

// The gifts are asked for in turn: diamond, ring, hat.
void Stage24Manager::Gift(int wanted) {
    // With count at 0 the diamond matches and count becomes 1; a hat given then compares 1 with 2
    // and fails.
    if (count == wanted)
        StartSequence(SeikaiAnimation());
    else
        StartSequence(FailAnimation());
}

void Stage24Manager::AttachDiaToNekos() { Gift(0); }
void Stage24Manager::AttachRingToNekos() { Gift(1); }
void Stage24Manager::AttachHatToNekos() { Gift(2); }
void Stage24Manager::AttachFailObjToNekos() { StartSequence(FailAnimation()); }

// Pressing again changes nothing more: the light stays red.
void Stage24Manager::OnTapSignal() {
    PlayClickSE();
    signalY_off->SetActive(true);
    signalY_on->SetActive(false);
    signal_green->SetActive(false);
    signal_red->SetActive(true);
    onSignal = true;
}

Sequence Stage24Manager::SeikaiAnimation() {
    panel->SetActive(true);
    putItem = true;
    mamagoto[count]->SetActive(true);
    PlaySE(15);
    seikai->SetActive(true);
    co_await Wait(0.5);
    seikai->SetActive(false);
    // Returning here also guards the count + 1 index below, which reaches 2 at most. count stays
    // at 2, and putItem and the panel stay on.
    if (count == 2) {
        // The last gift: the game of house is over; the gifts stay frozen.
        hukidasi[2]->SetActive(false);
        // The signal is read here, 0.5 after the last gift, so a press made before then still
        // counts.
        StartSequence(onSignal ? Fail2() : OK());
        co_return;
    }
    hukidasi[count]->SetActive(false);
    hukidasi[count + 1]->SetActive(true);
    // Raised only after both hukidasi lines have used the old value; earlier, they would hide and
    // show the wrong entries.
    ++count;
    co_await Wait(0.3);
    putItem = false;
    panel->SetActive(false);
}

Sequence Stage24Manager::FailAnimation() {
    panel->SetActive(true);
    putItem = true;
    PlaySE(18);
    hazure->SetActive(true);
    co_await Wait(1);
    hazure->SetActive(false);
    // Hides all of them, so it does not matter which request was open when the wrong gift came.
    for (GameObject* o : hukidasi) o->SetActive(false);
    StartSequence(Fail1());
}

// The white cat walks off; the kitten runs away.
Sequence Stage24Manager::Fail1() {
    youkyu->SetActive(false);
    canvusUI->OffButton();
    panel->SetActive(true);
    // The move is not awaited; the following wait of 2 gives it time before the kitten reacts.
    Tween::MoveBy(catWhite, {-700, 0, 0}, 1);
    PlaySE(1);
    co_await Wait(2);
    anim2->SetBool("Fail1", true);
    PlaySE(1);
    co_await Wait(1.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(2);
    finishManagr->failedGame6();
}

// The bundle opens; the car stops for the green light and the kitten crosses.
Sequence Stage24Manager::OK() {
    youkyu->SetActive(false);
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    hurosiki_before->SetActive(false);
    hurosiki_after->SetActive(true);
    co_await Wait(1);
    // The car moves 1050 here and twice that in Fail2, which is the difference between stopping
    // and driving through.
    Tween::MoveBy(car, {-1050, 0, 0}, 1);
    co_await Wait(1);
    PlaySE(27);
    anim2->SetBool("OK", true);
    co_await Wait(1);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(0.8);
    finishManagr->ClearGame();
}

// The bundle opens, but the light was switched: the car rushes through and the kitten runs.
Sequence Stage24Manager::Fail2() {
    youkyu->SetActive(false);
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    hurosiki_before->SetActive(false);
    hurosiki_after->SetActive(true);
    co_await Wait(1);
    PlaySE(0);
    Tween::MoveBy(car, {-2100, 0, 0}, 2);
    co_await Wait(0.6);
    // The opened bundle and the white cat vanish 0.6 after the car sets off, while the sequence
    // waits on.
    hurosiki_after->SetActive(false);
    catWhite->SetActive(false);
    co_await Wait(2);
    PlaySE(1);
    // Uses the same "Fail1" bools and the same failedGame6 as the wrong-gift ending.
    anim2->SetBool("Fail1", true);
    co_await Wait(1.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(2);
    finishManagr->failedGame6();
}
