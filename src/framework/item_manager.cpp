/*
 * Hands a tapped pick-up to the item box, or leaves it in the scene when the box is absent or
 * full. HandOver uses ItemBox::instance untested, so BoxTakesIt has to succeed first.
 */
#include "framework/item_manager.h"

#include "framework/item_box.h"
#include "platform/log.h"
#include "shell/sound_controller.h"

bool ItemManager::BoxTakesIt() {
    PlaySE(0);
    ItemBox* box = ItemBox::instance;
    if (!box) {
        Log::Error("pick-up \"" + gameObject->name + "\" found no item box in the scene");
        return false;
    }
    // Only confirmed items count: the one on the item-get panel is not in the list yet.
    if (box->ItemList.size() > 4) {
        // With four confirmed items a fifth is still taken; with five the message appears.
        box->ShowMessage();
        return false;
    }
    return true;
}

void ItemManager::HandOver() {
    gameObject->SetActive(false);
    ItemBox::instance->SetItem(item);
}

void ItemManager::OnTihs() {
    if (BoxTakesIt()) HandOver();
}

void ItemManager::OnSumahoTihs() {
    if (!BoxTakesIt()) return;
    // Set only once the box has accepted the item, so a refused tap records nothing.
    if (pickedUp_) *pickedUp_ = true;
    HandOver();
}

// Keeps the flag's address, so the flag must outlive this pick-up.
ItemManager& ItemManager::SetsOnPickup(bool& flag) {
    pickedUp_ = &flag;
    return *this;
}
