/*
 * Takes an item in two steps: SetItem shows it on the get panel, and OnTapOk then adds it to
 * ItemList and to the icon row. No carries the item number from one step to the other. ReMoveList
 * takes a used number out again, and both changes to the list end in LayOut, which places icons by
 * their position in it.
 */
#include "framework/item_box.h"

#include <algorithm>

#include "platform/app_state.h"
#include "platform/ui.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

ItemBox* ItemBox::instance = nullptr;

namespace {
ResetOnBoot reset([] { ItemBox::instance = nullptr; });

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

GameObject* At(const std::vector<GameObject*>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr; }
}  // namespace

void ItemBox::Awake() {
    // The previous stage's box went with its scene, so each stage's box takes over.
    if (!instance) instance = this;
    No = 0;
    if (getText) getText->text = IsJapanese() ? "ゲット！" : "Get！";
}

ItemBox::~ItemBox() {
    // A box that never took over must not clear the pointer to the one in use.
    if (instance == this) instance = nullptr;
}

void ItemBox::Start() {
    Show(panel, false);
    Show(panelIcon, false);
    for (size_t i = 0; i < boxes.size(); ++i) {
        Show(boxes[i], false);
        Show(At(ItemGet, static_cast<int>(i)), false);
    }
}

void ItemBox::SetItem(ItemManager::Item item) {
    No = static_cast<int>(item);
    Show(ItemGetImage, true);
    Show(At(ItemGet, No), true);
    Show(panel, true);
}

void ItemBox::OnTapOk() {
    PlayClickSE();
    Show(ItemGetImage, false);
    Show(panel, false);
    for (size_t i = 0; i < boxes.size(); ++i) Show(At(ItemGet, static_cast<int>(i)), false);
    Show(At(boxes, No), true);
    ItemList.push_back(No);
    LayOut();
}

void ItemBox::LayOut() {
    // Icons stand 210 apart from x = -410, so the fifth (k = 4) sits at 430.
    for (size_t k = 0; k < ItemList.size(); ++k)
        if (GameObject* icon = At(boxes, ItemList[k])) icon->localPosition = {-410.0f + 210.0f * k, -677, 0};
}

void ItemBox::ReMoveList(IconManager::Icon icon) {
    // The icon deactivated itself already; only the row closes up.
    auto it = std::find(ItemList.begin(), ItemList.end(), static_cast<int>(icon));
    // A number not in the list changes nothing. Removing 5 from {2, 5, 7} leaves {2, 7}, and icon
    // 7 moves from x = 10 to -200.
    if (it != ItemList.end()) ItemList.erase(it);
    LayOut();
}

void ItemBox::ShowMessage() {
    Show(message, true);
    if (fullText) fullText->text = IsJapanese() ? "アイテムが一杯だにゃ！" : "The itembox is full...";
    Show(panelIcon, true);
}

void ItemBox::CloseMssage() {
    PlayClickSE();
    Show(message, false);
    Show(panelIcon, false);
}

// Reads the icon, not ItemList: an item still on the get panel has no active icon until OnTapOk
// shows it.
bool ItemBox::CanUseItem(ItemManager::Item item) const {
    GameObject* icon = At(boxes, static_cast<int>(item));
    return icon && icon->activeSelf();
}
