/*
 * Keeps the tally of sorted rubbish and plays the stage's endings. Each correct drop raises its
 * own count, shows the item in the bin and then asks Sorted whether the whole job is done; the
 * handler that gets a yes uncovers the key under its own bin. Wrong drops go through WrongBin, and
 * the two dish sequences, OK and Fail1, end the stage from the fish shop's side.
 */
#include "stages/stage14.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "shell/sound_controller.h"

void Stage14Manager::Start() {
    kamiCount = 0;
    hunenCount = 0;
    sakanaCount = 0;
    oke->SetActive(false);
    gomisakana->SetActive(false);
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    anim3 = oke->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    storeOpen->SetActive(false);
    for (GameObject* g : gomiKanen) g->SetActive(false);
    // batu, keys and gomiHunen hold two entries each, so one index serves all three; gomiKanen
    // holds three and needs its own loop.
    for (size_t i = 0; i < batu.size(); ++i) {
        keys[i]->SetActive(false);
        batu[i]->SetActive(false);
        gomiHunen[i]->SetActive(false);
    }
    sakana->SetActive(false);
    sakanaBone->SetActive(false);
}

// Tested after each correct drop, so the last item decides which key appears. With three burnables
// and the bone in, the second bottle makes the counts 3, 2, 1 inside AttchBottleToFunen: keys[1]
// shows and that bin slides right.
bool Stage14Manager::Sorted() const { return kamiCount == 3 && hunenCount == 2 && sakanaCount == 1; }

void Stage14Manager::AttchKamiToKanen() {
    PlaySE(0);
    ++kamiCount;
    // The count is raised first, so item n lights slot n - 1; the bound keeps the index inside the
    // array.
    if (kamiCount <= static_cast<int>(gomiKanen.size())) gomiKanen[kamiCount - 1]->SetActive(true);
    if (Sorted()) {
        keys[0]->SetActive(true);
        // kanenObject moves by the same offset and time as the bin, which keeps the two together.
        Tween::MoveBy(kanenHako, {-150, 0, 0}, 1);
        Tween::MoveBy(kanenObject, {-150, 0, 0}, 1);
    }
}

void Stage14Manager::AttchSakanaBoneToKanen() {
    // Set rather than added to, since Sorted expects exactly 1 here.
    sakanaCount = 1;
    PlaySE(0);
    gomisakana->SetActive(true);
    if (Sorted()) {
        keys[0]->SetActive(true);
        Tween::MoveBy(kanenHako, {-150, 0, 0}, 1);
        Tween::MoveBy(kanenObject, {-150, 0, 0}, 1);
    }
}

void Stage14Manager::AttchBottleToFunen() {
    PlaySE(0);
    ++hunenCount;
    if (hunenCount <= static_cast<int>(gomiHunen.size())) gomiHunen[hunenCount - 1]->SetActive(true);
    if (Sorted()) {
        keys[1]->SetActive(true);
        Tween::MoveBy(hunenHako, {150, 0, 0}, 1);
        Tween::MoveBy(hunenObject, {150, 0, 0}, 1);
    }
}

void Stage14Manager::AttachFunenObjToKanen() { StartSequence(Fail2()); }
void Stage14Manager::AttachKanenObjToFunen() { StartSequence(Fail3()); }

void Stage14Manager::AttachKeyToStore() {
    PlaySE(26);
    storeClose->SetActive(false);
    storeOpen->SetActive(true);
}

void Stage14Manager::AttchSakanaToSara() { StartSequence(OK()); }
void Stage14Manager::AttchSakanaBoneToSara() { StartSequence(Fail1()); }

Sequence Stage14Manager::Fail2() { return WrongBin(0); }
Sequence Stage14Manager::Fail3() { return WrongBin(1); }

// The wrong bin is marked, and a tub drops on the kitten.
Sequence Stage14Manager::WrongBin(int bin) {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(18);
    batu[bin]->SetActive(true);
    co_await Wait(1);
    // The tub appears a second after the cross mark and animates 0.2 seconds later; the failure is
    // reported 3.2 seconds after the start.
    oke->SetActive(true);
    co_await Wait(0.2);
    anim3->SetBool("OKE", true);
    co_await Wait(0.3);
    PlaySE(20);
    co_await Wait(0.7);
    anim1->SetBool("Fail2", true);  // both wrong bins end the same way
    co_await Wait(1);
    finishManagr->failedGame7();
}

Sequence Stage14Manager::Fail1() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("Fail1", true);
    co_await Wait(0.5);
    sakanaBone->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("Fail", true);
    PlaySE(1);
    co_await Wait(1.8);
    finishManagr->failedGame6();
}

Sequence Stage14Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    sakana->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}
