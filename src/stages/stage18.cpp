/*
 * Turns taps and drops on the water tap and the dish into timed sequences. A handler either
 * changes the scene at once or starts a coroutine, and the waits in that coroutine pace sounds,
 * animations and object swaps. Four of the five sequences finish by reporting an outcome to
 * finishManagr; Mizutamari reports none, so play goes on after it. Scene state is held in which
 * objects are active, not in flags.
 */
#include "stages/stage18.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/item_box.h"
#include "platform/animator.h"
#include "shell/sound_controller.h"

namespace {
// Null entries are skipped here, but the indexed accesses below have no such check: they need four
// jaguchis, three jaguchithings and two drinks, all set.
void SetAll(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* o : objects)
        if (o) o->SetActive(active);
}
}  // namespace

void Stage18Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    SetAll(jaguchis, false);
    SetAll(jaguchithings, false);
    SetAll(drinks, false);
    // Must follow the SetAll call that hides the whole list, or the tap would start invisible.
    jaguchis[0]->SetActive(true);
    store_Open->SetActive(false);
}

void Stage18Manager::OnTapStore() {
    PlaySE(26);
    store_Close->SetActive(false);
    store_Open->SetActive(true);
}

void Stage18Manager::AttachFlowerWToJaguchi() { StartSequence(Fail1()); }
void Stage18Manager::AttachFlowerYToJaguchi() { StartSequence(Fail2()); }
void Stage18Manager::AttachHagurumaToJaguchi() { StartSequence(Mizutamari()); }

void Stage18Manager::AttachBaketuToMizutmari() {
    PlaySE(0);
    baketu->SetActive(false);
    // The bucket comes back full: a new item through the item-get panel.
    if (ItemBox::instance) ItemBox::instance->SetItem(ItemManager::Item::object5);
}

void Stage18Manager::AttachBeerToSara() { StartSequence(Fail3()); }
void Stage18Manager::AttachWaterToSara() { StartSequence(OK()); }

// Neither shows the panel nor calls OffButton, unlike the sequences that end the stage.
Sequence Stage18Manager::Mizutamari() {
    PlaySE(0);
    jaguchis[0]->SetActive(false);
    jaguchis[3]->SetActive(true);
    co_await Wait(0.5);
    jaguchithings[2]->SetActive(true);
    PlaySE(11);
}

// Fail2 runs the same steps with the other flower's objects. Both set the group's "Fail1" bool and
// report failedGame8 after 0.5 + 1.2 + 1.2 = 2.9 of waiting.
Sequence Stage18Manager::Fail1() {
    panel->SetActive(true);
    canvusUI->OffButton();
    PlaySE(0);
    jaguchis[0]->SetActive(false);
    jaguchis[1]->SetActive(true);
    co_await Wait(0.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.2);
    jaguchithings[0]->SetActive(true);
    PlaySE(0);
    co_await Wait(1.2);
    finishManagr->failedGame8();
}

Sequence Stage18Manager::Fail2() {
    panel->SetActive(true);
    canvusUI->OffButton();
    PlaySE(0);
    jaguchis[0]->SetActive(false);
    jaguchis[2]->SetActive(true);
    co_await Wait(0.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.2);
    jaguchithings[1]->SetActive(true);
    PlaySE(0);
    co_await Wait(1.2);
    finishManagr->failedGame8();
}

Sequence Stage18Manager::OK() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    drinks[1]->SetActive(true);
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

Sequence Stage18Manager::Fail3() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    // The group's bool is "Fail2" although the method is Fail3, since both flower failures share
    // "Fail1".
    anim1->SetBool("Fail2", true);
    co_await Wait(0.5);
    drinks[0]->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("Fail", true);
    PlaySE(1);
    co_await Wait(1.8);
    finishManagr->failedGame6();
}
