/*
 * Runs a chain of exchanges that ends at the offering box. An offering on the table starts Maneki,
 * which reveals a gift; the key opens the storehouse and the small statue makes the large one
 * slide. What is dropped at the box then selects OK or one of three failures. The failures share
 * Summon and the offerings share Maneki, with arguments for the parts that differ.
 */
#include "stages/stage22.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

namespace {
// change is static and outlives the stage object, so it is reset on boot as well as in Start.
ResetOnBoot reset([] { Stage22Manager::change = false; });
}  // namespace

void Stage22Manager::Start() {
    change = false;
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    // No null checks in these loops: all three slots of both arrays must be filled before Start
    // runs.
    for (GameObject* c : cats) c->SetActive(false);
    for (GameObject* t : Tablethings) t->SetActive(false);
    cat->SetActive(false);
    store_F_Open->SetActive(false);
    store_S_Open->SetActive(false);
    kura_Open->SetActive(false);
    maneki_on->SetActive(false);
    key->SetActive(false);
    en500->SetActive(false);
    douzouCats->SetActive(false);
}

void Stage22Manager::OnTapSkanaStore() {
    PlaySE(26);
    store_S_Close->SetActive(false);
    store_S_Open->SetActive(true);
}

void Stage22Manager::OnTapFlowerStore() {
    PlaySE(26);
    store_F_Close->SetActive(false);
    store_F_Open->SetActive(true);
}

void Stage22Manager::AttachFloweWToTable() {
    // Raised at the drop and not lowered after the gift, so it stays true until the next Start.
    change = true;
    PlaySE(0);
    Tablethings[0]->SetActive(true);
    StartSequence(ManekiFalse());
}

void Stage22Manager::AttachFloweYToTable() {
    change = true;
    PlaySE(0);
    Tablethings[1]->SetActive(true);
    StartSequence(ManekiFalse());
}

void Stage22Manager::AttachSakanaToTable() {
    change = true;
    PlaySE(0);
    Tablethings[2]->SetActive(true);
    StartSequence(ManekiOK());
}

void Stage22Manager::AttachKeyToKura() {
    PlaySE(26);
    kura_Close->SetActive(false);
    kura_Open->SetActive(true);
}

void Stage22Manager::AttachDouzouToObj() {
    StartSequence(Douzou());
    douzouCats->SetActive(true);
}

// The coin fixes the whole ending: 10 gives figure 0 and failedGame3, 100 gives figure 1 and
// failedGame4, 500 gives figure 2 and failedGame10.
void Stage22Manager::AttachEn10ToSaisenbako() { StartSequence(Fail1()); }
void Stage22Manager::AttachEn100ToSaisenbako() { StartSequence(Fail2()); }
void Stage22Manager::AttachEn500ToSaisenbako() { StartSequence(Fail3()); }
void Stage22Manager::AttachEn1000ToSaisenbako() { StartSequence(OK()); }

Sequence Stage22Manager::ManekiOK() { co_await Maneki(key); }
Sequence Stage22Manager::ManekiFalse() { co_await Maneki(en500); }

Sequence Stage22Manager::Maneki(GameObject* gift) {
    co_await Wait(0.5);
    // Clears all three places, so Maneki need not know which offering was made. The gift appears
    // after 0.5 + 0.5 = 1.
    for (GameObject* t : Tablethings) t->SetActive(false);
    maneki_off->SetActive(false);
    maneki_on->SetActive(true);
    PlaySE(0);
    co_await Wait(0.5);
    gift->SetActive(true);
}

Sequence Stage22Manager::Douzou() {
    co_await Wait(0.5);
    PlaySE(0);
    co_await Wait(0.5);
    // The slide starts after a total wait of 1 and is not awaited, so this sequence ends as the
    // statue begins to move.
    Tween::MoveBy(douzou, {150, 0, 0}, 1);
}

Sequence Stage22Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(29);
    co_await Wait(0.5);
    PlaySE(0);
    Tween::MoveBy(saisenbako, {200, 0, 0}, 1);
    cat->SetActive(true);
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

Sequence Stage22Manager::Fail1() {
    // Awaiting Summon holds the failure back until its waits, 0.5 + 1 + 1 + 1 = 3.5, are over.
    co_await Summon(0, "image/Cats/Cat_kuro_ikari");
    finishManagr->failedGame3();
}

Sequence Stage22Manager::Fail2() {
    co_await Summon(1, "image/Cats/Cat_siro_ikari_left");
    finishManagr->failedGame4();
}

Sequence Stage22Manager::Fail3() {
    co_await Summon(2, "image/Cats/cat_Nezumi_ikari");
    finishManagr->failedGame10();
}

// figure indexes cats unchecked and must be 0 to 2. angry is kept as a bare pointer across the
// waits, so it must outlive them; the callers pass string literals, which do.
Sequence Stage22Manager::Summon(int figure, const char* angry) {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(29);
    co_await Wait(0.5);
    PlaySE(0);
    cats[figure]->SetActive(true);
    Tween::MoveBy(saisenbako, {200, 0, 0}, 1);
    co_await Wait(1);
    anim1->SetBool("Fail", true);
    co_await Wait(1);
    PlaySE(5);
    cats[figure]->GetComponent<Image>()->SetSprite(angry);
    co_await Wait(1);
}
