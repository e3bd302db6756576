/*
 * Checks the order in which three boxes are opened by counting the openings in number. Each
 * handler raises the count, swaps its closed box for the open one and compares the count with the
 * box's own place: B first, W second, M third. A mismatch shows that box's cat and starts its
 * failure; a match on B or W starts nothing and leaves the stage waiting for the next tap. Start
 * sets the count back to zero.
 */
#include "stages/stage09.h"

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage9Manager::Start() {
    number = 0;
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catCh->SetActive(false);
    danballB_Open->SetActive(false);
    danballM_Open->SetActive(false);
    danballW_Open->SetActive(false);
    for (GameObject* c : cats) c->SetActive(false);
}

void Stage9Manager::OnTapDanballB() {
    PlayClickSE();
    number += 1;
    danballB->SetActive(false);
    danballB_Open->SetActive(true);
    if (number != 1) {
        cats[0]->SetActive(true);
        StartSequence(Fail1());
    }
}

void Stage9Manager::OnTapDanballW() {
    PlayClickSE();
    number += 1;
    danballW->SetActive(false);
    danballW_Open->SetActive(true);
    // The count alone is enough here: had M come first instead of B, its own handler would already
    // have started Fail2.
    if (number != 2) {
        cats[2]->SetActive(true);
        StartSequence(Fail3());
    }
}

void Stage9Manager::OnTapDanballM() {
    PlayClickSE();
    number += 1;
    danballM->SetActive(false);
    danballM_Open->SetActive(true);
    // Opening B and then M gives 2, so the cat appears and Fail2 runs; B, W, M gives 3.
    if (number == 3) {
        catCh->SetActive(true);
        StartSequence(OK());
    } else {
        cats[1]->SetActive(true);
        StartSequence(Fail2());
    }
}

Sequence Stage9Manager::Fail1() {
    panel->SetActive(true);
    anim1->SetBool("Fail1", true);
    co_await Wait(1);
    PlaySE(5);
    cats[0]->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    co_await Wait(1);
    finishManagr->failedGame3();
}

Sequence Stage9Manager::Fail2() {
    panel->SetActive(true);
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    PlaySE(5);
    cats[1]->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    co_await Wait(1);
    finishManagr->failedGame3();
}

Sequence Stage9Manager::Fail3() {
    panel->SetActive(true);
    anim1->SetBool("Fail3", true);
    co_await Wait(1);
    PlaySE(5);
    cats[2]->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
    co_await Wait(1);
    finishManagr->failedGame4();
}

Sequence Stage9Manager::OK() {
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    catCh->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}
