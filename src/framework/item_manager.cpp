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
    // TO WIRE with stage 29 (Stage29Manager does not exist yet): include "stages/stage29.h" and
    //   Stage29Manager::getSumaho = true;
    HandOver();
}
