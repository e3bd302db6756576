/*
 * Counts turned cards by picture and lets the first completed pair choose the ending. OnTapCard
 * swaps a card for its open twin and raises one of three counters; the counter that reaches two
 * starts OK, FailW or FailB. Each of these raises the panel, switches the figure on, brings a
 * walker in through CallIn and finishes with a call to finishManagr.
 */
#include "stages/stage13.h"

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage13Manager::Start() {
    countB = 0;
    countM = 0;
    countW = 0;
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    manaekiOn->SetActive(false);
    for (GameObject* open : cardsOpen) open->SetActive(false);
}

void Stage13Manager::OnTapCard(int i) {
    if (i < 0 || i >= static_cast<int>(cards.size())) return;
    PlaySE(0);
    cards[i]->SetActive(false);
    cardsOpen[i]->SetActive(true);
    // Taps on 0, 1, 4 give countM 1, countW 1, countM 2, so OK starts on the third. With three
    // pictures, the fourth turned card at the latest makes a pair.
    if (i == 0 || i == 4) {
        if (++countM == 2) StartSequence(OK());
    } else if (i == 1 || i == 2) {
        if (++countW == 2) StartSequence(FailW());
    } else {
        if (++countB == 2) StartSequence(FailB());
    }
}

// The figure lights up, then the matching cat walks in from the right.
void Stage13Manager::CallIn(GameObject* walker) {
    PlaySE(1);
    // Both callers wait one second after this, the length of the move, so the walker has arrived
    // before the cat group reacts.
    Tween::MoveBy(walker, {-535, 0, 0}, 1);
}

Sequence Stage13Manager::OK() {
    panel->SetActive(true);
    co_await Wait(0.5);
    manaekiOff->SetActive(false);
    manaekiOn->SetActive(true);
    PlaySE(0);
    co_await Wait(1);
    CallIn(catCh);
    co_await Wait(1);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    catCh->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

Sequence Stage13Manager::FailW() { return WrongCat(catWhite, "image/Cats/Cat_siro_ikari_left", true); }
Sequence Stage13Manager::FailB() { return WrongCat(catBlack, "image/Cats/Cat_kuro_ikari", false); }

Sequence Stage13Manager::WrongCat(GameObject* walker, const char* angrySprite, bool white) {
    panel->SetActive(true);
    co_await Wait(0.5);
    manaekiOff->SetActive(false);
    manaekiOn->SetActive(true);
    PlaySE(0);
    co_await Wait(1);
    CallIn(walker);
    co_await Wait(1);
    anim1->SetBool("Fail", true);
    co_await Wait(1);
    PlaySE(5);
    walker->GetComponent<Image>()->SetSprite(angrySprite);
    co_await Wait(1.5);
    // white picks just the failure call; the walker and its angry picture come in as arguments.
    if (white)
        finishManagr->failedGame4();
    else
        finishManagr->failedGame3();
}
