#pragma once
// The parts every stage scene has, so that a stage's builder states only its own street:
//
//   void BuildStage2(StageSceneBuilder& b) {
//       auto& ok = b.DropTarget<SaraOK>(b.CentreRoom(), {-250, -180}, {220, 120}, "kit/props/dish_empty");
//       b.Pickup("Sakana", Item::object1, b.CentreRoom(), {380, 420}, "kit/items/fish");
//       b.Icon<Sakana>("Sakana", IconManager::Icon::Icon1, "kit/items/fish");
//       auto& ctrl = b.Controller<Stage2Manager>();
//       ctrl.panel = b.Panel().gameObject;
//       ...
//   }
//   static SceneEntry entry(4, "Stage2", StageScene(BuildStage2));
//
// Layers, bottom to top: the rooms; the UI layer (arrows, pause and hint buttons, the
// item row, a stage's own buttons); the cover layer (the stage's covering panel, so an
// outcome also keeps the item row off); the menu layer (pause menu, item-get panel, "box
// is full" message; the hint menu brings its own layer).
#include <string>
#include <type_traits>
#include <vector>

#include "framework/canvus_ui.h"
#include "framework/draggable_item.h"
#include "framework/drop_target_base.h"
#include "framework/finish_managr.h"
#include "framework/icon_manager.h"
#include "framework/item_box.h"
#include "framework/item_manager.h"
#include "framework/pose_manager.h"
#include "scenes/kit.h"

using Item = ItemManager::Item;

class StageSceneBuilder {
public:
    explicit StageSceneBuilder(Scene& scene);

    Scene& scene;

    // Rooms inside PanleWalls, 1500 units apart; a backdrop sprite is optional.
    GameObject& LeftRoom(const std::string& backdrop = {});
    GameObject& CentreRoom(const std::string& backdrop = {});
    GameObject& RightRoom(const std::string& backdrop = {});

    GameObject& UiLayer() { return *uiLayer_; }
    GameObject& CoverLayer() { return *coverLayer_; }
    GameObject& MenuLayer() { return *menuLayer_; }

    // The stage controller on "GameManager", its finishManagr and canvusUI filled in.
    template <class T>
    T& Controller();
    // The stage controller's covering panel "panel" (a blocking cover in the cover layer).
    Image& Panel();

    enum class PickupKind { Item, Sumaho };
    // "<Tag>Pickup" in a room: a tap gives the item (OnTihs, or OnSumahoTihs for the phone).
    ItemManager& Pickup(const std::string& tag, Item item, GameObject& room, Vec2 pos, const std::string& sprite,
                        PickupKind kind = PickupKind::Item);
    // The item's icon in the box, named after its tag: the draggable D, an IconManager, a
    // collider; also its picture on the item-get panel (ItemGet[i]). Both keep the sprite's
    // aspect.
    template <class D>
    D& Icon(const std::string& tag, IconManager::Icon icon, const std::string& sprite);
    // A drop target named after its class, with a trigger area of `size`.
    template <class T>
    GameObject& DropTarget(GameObject& room, Vec2 pos, Vec2 size, const std::string& sprite = {});

    // `base`, or `base-2`, `base-3`... if one of the scene's own objects has it already.
    std::string FreeName(const std::string& base) const;

    FinishManagr& finishManagr() { return *finishManagr_; }
    CanvusUI& canvusUI() { return *canvusUI_; }
    PoseManager& poseManager() { return *poseManager_; }
    ItemBox& itemBox() { return *itemBox_; }
    GameObject& gameManager() { return *gameManager_; }

private:
    void BuildRooms();
    void BuildArrows();
    void BuildPauseMenu();
    void BuildItemBox();
    GameObject& Room(GameObject* room, const std::string& backdrop);
    GameObject& IconObject(const std::string& tag, IconManager::Icon icon, const std::string& sprite);
    GameObject& DropTargetObject(const std::string& name, GameObject& room, Vec2 pos, Vec2 size,
                                 const std::string& sprite);

    GameObject* gameManager_ = nullptr;
    FinishManagr* finishManagr_ = nullptr;
    CanvusUI* canvusUI_ = nullptr;
    PoseManager* poseManager_ = nullptr;
    ItemBox* itemBox_ = nullptr;
    GameObject* panleWalls_ = nullptr;
    GameObject* rooms_[3] = {};  // left, centre, right
    GameObject* uiLayer_ = nullptr;
    GameObject* coverLayer_ = nullptr;
    GameObject* menuLayer_ = nullptr;
    GameObject* itemRow_ = nullptr;  // parent of the box icons
    std::vector<GameObject*> icons_;
};

// A scene builder for the build list from a stage's builder function.
BuildList::Builder StageScene(void (*build)(StageSceneBuilder&));

template <class T>
T& StageSceneBuilder::Controller() {
    T* c = gameManager_->AddComponent<T>();
    if constexpr (requires { c->finishManagr = finishManagr_; }) c->finishManagr = finishManagr_;
    if constexpr (requires { c->canvusUI = canvusUI_; }) c->canvusUI = canvusUI_;
    return *c;
}

template <class D>
D& StageSceneBuilder::Icon(const std::string& tag, IconManager::Icon icon, const std::string& sprite) {
    static_assert(std::is_base_of_v<DraggableItem, D>, "an icon carries a draggable item");
    GameObject& o = IconObject(tag, icon, sprite);
    D* d = o.AddComponent<D>();
    d->iconManager = o.GetComponent<IconManager>();
    return *d;
}

template <class T>
GameObject& StageSceneBuilder::DropTarget(GameObject& room, Vec2 pos, Vec2 size, const std::string& sprite) {
    static_assert(std::is_base_of_v<DropTargetBase, T>, "a drop target is one of the drop-target classes");
    GameObject& o = DropTargetObject(T::className, room, pos, size, sprite);
    o.AddComponent<T>();
    return o;
}
