#pragma once
// The stage's item box: the item-get panel, the row of up to five icons, and the
// "box is full" message. Nothing in it is saved.
#include <vector>

#include "framework/icon_manager.h"
#include "framework/item_manager.h"
#include "platform/object.h"

class Text;

class ItemBox : public Component {
public:
    static constexpr int slotCount = 10;  // item numbers 0 to 9

    std::vector<int> ItemList;  // item numbers in the order they entered the box
    // Indexed by item number; a stage fills only the entries it uses.
    std::vector<GameObject*> boxes = std::vector<GameObject*>(slotCount, nullptr);    // the icons
    std::vector<GameObject*> ItemGet = std::vector<GameObject*>(slotCount, nullptr);  // pictures on the panel
    GameObject* ItemGetImage = nullptr;  // the item-get panel with its OK button
    GameObject* panel = nullptr;         // covers the stage behind the item-get panel
    GameObject* panelIcon = nullptr;     // covers the stage behind the message
    GameObject* message = nullptr;       // "box is full"
    Text* getText = nullptr;
    Text* fullText = nullptr;
    int No = 0;  // the item on the item-get panel
    static ItemBox* instance;

    void Awake() override;
    void Start() override;
    ~ItemBox() override;

    void SetItem(ItemManager::Item item);
    void OnTapOk();
    void ShowMessage();
    void CloseMssage();
    void ReMoveList(IconManager::Icon icon);
    bool CanUseItem(ItemManager::Item item) const;

private:
    void LayOut();
};
