#pragma once
// The parts every stage scene has, so that a stage's builder states only its own street:
//
//   void BuildStage2(StageSceneBuilder& b) {
//       auto& ctrl = b.Controller<Stage2Manager>();  // finishManagr, canvusUI, panel filled in
//       b.DropTarget<SaraOK>(b.CentreRoom(), {220, -170}, {240, 110}, "kit/props/dish_empty");
//       b.Pickup("Sakana", Item::object1, b.CentreRoom(), {-390, -275}, "kit/items/fish");
//       b.Icon<Sakana>("Sakana", IconManager::Icon::Icon1, "kit/items/fish")
//           .Uses({{&SaraOK::correct, Call(&Stage2Manager::AttachFishtoOK)}});
//       ...
//   }
//   StageEntry entry(2, BuildStage2);  // build index 4, "Stage2"
//
// Layers, bottom to top: the rooms; the UI layer (arrows, pause and hint buttons, the
// item row, a stage's own buttons); the cover layer (the stage's covering panel, so an
// outcome also keeps the item row off); the menu layer (pause menu, item-get panel, "box
// is full" message; the hint menu brings its own layer).
#include <string>
#include <type_traits>
#include <vector>

#include "framework/canvus_ui.h"
#include "framework/draggables.h"
#include "framework/drop_targets.h"
#include "framework/finish_managr.h"
#include "framework/icon_manager.h"
#include "framework/item_box.h"
#include "framework/item_manager.h"
#include "framework/pose_manager.h"
#include "scenes/kit.h"
#include "scenes/registry.h"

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

    // The stage controller on "GameManager", its finishManagr, canvusUI and covering panel
    // (those of the three it has) filled in.
    template <class T>
    T& Controller();
    // A covering panel "panel" in the cover layer: blocks every tap on the street and the UI layer.
    Image& Panel();

    // The start caption "textStart" (a ribbon, or `art`) with its text "startText", hidden by
    // the controller until the game starts; fills the controller's fields of those names.
    struct StartCaptionParts {
        GameObject* textStart;
        Text* startText;
    };
    template <class T>
    StartCaptionParts StartCaption(T& ctrl, Vec2 at, const std::string& art = "kit/props/start_ribbon",
                                   Color ink = Color::White());
    // The START button "buttonStart" with its label "startButonText" on the UI layer, bound to
    // `op`, and the start caption; texts start in the player's language.
    template <class T>
    StartCaptionParts StartButton(T& ctrl, Vec2 at, Vec2 captionAt, const std::string& op, std::function<void()> call,
                                  const std::string& captionArt = "kit/props/start_ribbon", Color ink = Color::White());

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

    // Marks the street's full-screen pictures that are not a room's backdrop (a room a
    // stage adds itself, a design-sized picture at a room's centre) to reach the screen's
    // top and bottom. Run once the stage's builder is done.
    void ExtendBackdrops();

    // `base`, or `base-2`, `base-3`... if one of the scene's own objects has it already.
    std::string FreeName(const std::string& base) const;

    FinishManagr& finishManagr() { return *finishManagr_; }
    CanvusUI& canvusUI() { return *canvusUI_; }
    PoseManager& poseManager() { return *poseManager_; }
    ItemBox& itemBox() { return *itemBox_; }
    GameObject& gameManager() { return *gameManager_; }

private:
    StartCaptionParts MakeStartCaption(Vec2 at, const std::string& art, Color ink);
    Button& MakeStartButton(Vec2 at, const std::string& op, std::function<void()> call);
    void BuildRooms();
    void BuildArrows();
    void BuildPauseMenu();
    void BuildItemBox();
    GameObject& Room(GameObject* room, const std::string& backdrop);
    GameObject& IconObject(const std::string& tag, IconManager::Icon icon, const std::string& sprite);
    GameObject& DropTargetObject(const std::string& name, GameObject& room, Vec2 pos, Vec2 size,
                                 const std::string& sprite);

    static Text* CaptionText(Button& b);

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

// Registers stage N's street at build index N + 2 as "StageN".
struct StageEntry {
    StageEntry(int stageNumber, void (*build)(StageSceneBuilder&));
};

template <class T>
T& StageSceneBuilder::Controller() {
    T* c = gameManager_->AddComponent<T>();
    if constexpr (requires { c->finishManagr = finishManagr_; }) c->finishManagr = finishManagr_;
    if constexpr (requires { c->canvusUI = canvusUI_; }) c->canvusUI = canvusUI_;
    if constexpr (requires { c->panel = gameManager_; }) c->panel = Panel().gameObject;
    return *c;
}

template <class T>
StageSceneBuilder::StartCaptionParts StageSceneBuilder::StartCaption(T& ctrl, Vec2 at, const std::string& art,
                                                                     Color ink) {
    StartCaptionParts p = MakeStartCaption(at, art, ink);
    if constexpr (requires { ctrl.textStart = p.textStart; }) ctrl.textStart = p.textStart;
    if constexpr (requires { ctrl.startText = p.startText; }) ctrl.startText = p.startText;
    return p;
}

template <class T>
StageSceneBuilder::StartCaptionParts StageSceneBuilder::StartButton(T& ctrl, Vec2 at, Vec2 captionAt,
                                                                    const std::string& op, std::function<void()> call,
                                                                    const std::string& captionArt, Color ink) {
    Button& b = MakeStartButton(at, op, std::move(call));
    if constexpr (requires { ctrl.buttonStart = b.gameObject; }) ctrl.buttonStart = b.gameObject;
    if constexpr (requires { ctrl.startButonText = CaptionText(b); }) ctrl.startButonText = CaptionText(b);
    return StartCaption(ctrl, captionAt, captionArt, ink);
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
