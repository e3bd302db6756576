/*
 * Drives a scene with two shutters, three books, a stove and a black cat. Shutters, the match and
 * book 0 only change the scene, while the other actions start a sequence that ends in
 * finishManagr. Two flags carry state between handlers: onFire decides what the fish leads to, and
 * tapCat lets the black cat's failure start once. Three animators are used, for the group, the
 * kitten and the black cat, and their bool names are separate sets.
 */
#include "stages/stage20.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage20Manager::Start() {
    tapCat = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    anim3 = catblack->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catmike2->SetActive(false);
    catwhite->SetActive(false);
    smoke->SetActive(false);
    fish->SetActive(false);
    fishfire->SetActive(false);
    fire->SetActive(false);
    store_book_Open->SetActive(false);
    store_fish_Open->SetActive(false);
    onFire = false;
}

void Stage20Manager::OnTapBookStore() {
    PlaySE(26);
    store_book_Close->SetActive(false);
    store_book_Open->SetActive(true);
}

void Stage20Manager::OnTapSakanaStore() {
    PlaySE(26);
    store_fish_Close->SetActive(false);
    store_fish_Open->SetActive(true);
}

// Book 0 is simply taken away and play continues. Book 1 leads to Fail2, and any number other than
// 0 or 1 lands in the last branch and Fail3.
void Stage20Manager::OnTapBook(int no) {
    PlaySE(0);
    if (no == 0) {
        books[0]->SetActive(false);
    } else if (no == 1) {
        books[1]->SetActive(false);
        catwhite->SetActive(true);
        StartSequence(Fail2());
    } else {
        books[2]->SetActive(false);
        catblack->SetActive(true);
        StartSequence(Fail3());
    }
}

void Stage20Manager::onTapBlackCat() {
    PlaySE(0);
    // Later taps still make the sound but cannot start a second Fail4.
    if (!tapCat) {
        StartSequence(Fail4());
        tapCat = true;
    }
}

void Stage20Manager::AttachMatchiToConro() {
    PlaySE(17);
    fire->SetActive(true);
    // Nothing but Start puts the fire out again, so the match has to be used once only.
    onFire = true;
}

void Stage20Manager::AttachFishToConro() {
    PlaySE(0);
    fish->SetActive(true);
    // The flag is read at the moment of the drop. Fish first and match second therefore gives
    // Fail1, even if the fire is lit while that sequence runs.
    if (onFire)
        StartSequence(OK());
    else
        StartSequence(Fail1());
}

Sequence Stage20Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim3->SetBool("OK", true);
    co_await Wait(2);
    smoke->SetActive(true);
    // The raw fish is exchanged for the grilled one after a wait of 2, in the same step as the
    // smoke appears. The kitten follows at 2.5, the group at 3.5 and the clear picture at 5.
    fish->SetActive(false);
    fishfire->SetActive(true);
    co_await Wait(0.5);
    PlaySE(0);
    anim2->SetBool("OK", true);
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

Sequence Stage20Manager::Fail1() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim3->SetBool("Fail1", true);
    co_await Wait(1);
    PlaySE(0);
    // The fish disappears after the black cat's animation has run for 1; the group reacts later,
    // at 1 + 0.8 + 1.5 = 3.3.
    fish->SetActive(false);
    co_await Wait(0.8);
    PlaySE(1);
    co_await Wait(1.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.5);
    finishManagr->failedGame6();
}

Sequence Stage20Manager::Fail2() {
    canvusUI->OffButton();
    panel->SetActive(true);
    catwhite->SetActive(true);
    co_await Wait(0.5);
    co_await Wait(0.5);
    // Starts after the two half waits, 1 in total; the sprite turns angry 1 later and the failure
    // is reported at 3.
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    PlaySE(5);
    catwhite->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
    co_await Wait(1);
    finishManagr->failedGame4();
}

Sequence Stage20Manager::Fail3() {
    canvusUI->OffButton();
    panel->SetActive(true);
    catmike2->SetActive(true);
    co_await Wait(0.5);
    co_await Wait(0.5);
    anim1->SetBool("Fail3", true);
    co_await Wait(1);
    PlaySE(5);
    catmike2->GetComponent<Image>()->SetSprite("image/Cats/cat_Nezumi_ikari");
    co_await Wait(1);
    finishManagr->failedGame10();
}

Sequence Stage20Manager::Fail4() {
    canvusUI->OffButton();
    panel->SetActive(true);
    anim1->SetBool("Fail4", true);
    co_await Wait(1);
    PlaySE(5);
    // The black cat's own animator calls this "Fail2", while the group's bool for the same ending
    // is "Fail4".
    anim3->SetBool("Fail2", true);
    co_await Wait(1);
    finishManagr->failedGame3();
}
