/*
 * Builds what the stage scenes have in common, then lets a stage fill it in. The constructor lays
 * down the camera, three rooms in a row, the screen layers, the arrows, the item box and the
 * menus; the stage's build function then adds its own pieces through the helpers. When that
 * returns, a last pass marks full-screen backdrops to reach the screen's edges. Naming runs
 * through it all: pickups and drop targets get free names, the item box and pause menu are left
 * out of that search, and an icon claims its bare tag.
 */
#include "scenes/stage_builder.h"

#include "scenes/hint_menu_ui.h"
#include "framework/start_texts.h"
#include "platform/camera.h"
#include "platform/ui.h"
#if __has_include("scenes/camera_rig.h")
#include "scenes/camera_rig.h"
#define MEWDRIFT_HAS_CAMERA_RIG 1
#endif

namespace {
// A higher sort lies in front: stage buttons at 10, covers at 20, menu windows at 30. Keep this
// order, or a cover would no longer lie over the buttons and under the windows.
constexpr int uiSort = 10;
constexpr int coverSort = 20;
constexpr int menuSort = 30;
// Wider than a room's 1080, so neighbouring rooms stand 420 units apart.
constexpr float roomSpacing = 1500;
constexpr Vec2 designSize{1080, 1920};
constexpr Vec2 iconSize{160, 160};
const Color ink = Color::Hex("#3b2f2f");

// Walks from the object itself up to its root, so marking a root as shared covers everything hung
// below it.
bool InSharedPart(const GameObject* o) {
    for (; o; o = o->Parent())
        if (o->sharedPart) return true;
    return false;
}

void AddCamera(Scene& s) {
#ifdef MEWDRIFT_HAS_CAMERA_RIG
    AddMainCamera(s);
#else
    // Half of the 1920 design height, so the view spans the whole height of a room.
    s.Create("Main Camera").AddComponent<Camera>()->orthographicSize = 960;
#endif
}

// A small window: the panel picture, hidden until its controller shows it.
GameObject& Window(Scene& s, const std::string& name, GameObject* parent) {
    return *Kit::Picture(s, name, parent, {0, 100}, "UI/kit/panel_small", {800, 560}).gameObject;
}
}  // namespace

// The order matters: the arrows need the rooms' parent and the UI layer, and the item box and
// pause menu hang from the menu layer. The hint menu is handed the UI layer, so it too must
// follow.
StageSceneBuilder::StageSceneBuilder(Scene& s) : scene(s) {
    AddCamera(scene);
    gameManager_ = &scene.Create("GameManager");
    finishManagr_ = scene.Create("FinishManagr").AddComponent<FinishManagr>();
    BuildRooms();
    uiLayer_ = &Kit::Layer(scene, "CanvusUI", uiSort);
    coverLayer_ = &Kit::Layer(scene, "Cover", coverSort);
    menuLayer_ = &Kit::Layer(scene, "Menus", menuSort);
    BuildArrows();
    BuildItemBox();
    BuildPauseMenu();
    BuildHintMenu(scene, uiLayer_);
}

void StageSceneBuilder::BuildRooms() {
    panleWalls_ = &Kit::Node(scene, "PanleWalls");
    const char* names[] = {"LeftRoom", "CentreRoom", "RightRoom"};
    // Left, centre and right land at x = -1500, 0 and 1500.
    for (int i = 0; i < 3; ++i)
        rooms_[i] = &Kit::Node(scene, names[i], panleWalls_, {roomSpacing * (i - 1), 0}, designSize);
}

void StageSceneBuilder::BuildArrows() {
    canvusUI_ = uiLayer_->AddComponent<CanvusUI>();
    CanvusUI* c = canvusUI_;
    c->PanleWalls = panleWalls_;
    c->ButtonLeft = Kit::PictureButton(scene, "ButtonLeft", uiLayer_, {-470, 60}, {120, 160}, "UI/kit/arrow_left",
                                       "PushButtonLeft", [c] { c->PushButtonLeft(); })
                        .gameObject;
    c->ButtonRight = Kit::PictureButton(scene, "ButtonRight", uiLayer_, {470, 60}, {120, 160}, "UI/kit/arrow_right",
                                        "PushButtonRight", [c] { c->PushButtonRight(); })
                         .gameObject;
}

void StageSceneBuilder::BuildItemBox() {
    GameObject& root = scene.Create("ItemBox", menuLayer_);
    // Puts the box's inner names, such as "panel" and "message", outside the name search, so a
    // stage can use them too.
    root.sharedPart = true;
    ItemBox* box = itemBox_ = root.AddComponent<ItemBox>();

    // The row sits with the stage's buttons, under the cover and the windows.
    itemRow_ = &Kit::Layer(scene, "itemRow", uiSort);
    // The row hangs from the box, so it counts as a shared part, yet keeps the lower sort it was
    // made with.
    itemRow_->SetParent(&root);
    Kit::Picture(scene, "itemBar", itemRow_, {0, -677}, "UI/kit/itembox_bar", {1080, 220});

    // The cover is made before its window, since later siblings are drawn over earlier ones.
    box->panel = Kit::Cover(scene, "panel", &root, Color::Black(0.35f)).gameObject;
    GameObject& get = Window(scene, "ItemGetImage", &root);
    box->ItemGetImage = &get;
    box->getText = &Kit::Label(scene, "getText", &get, {0, 200}, {700, 90}, "", 64, ink);
    Kit::PictureButton(scene, "OKButton", &get, {0, -170}, {300, 140}, "UI/kit/button_ok", "OnTapOk",
                       [box] { box->OnTapOk(); });
    get.SetActive(false);

    box->panelIcon = Kit::Cover(scene, "panelIcon", &root, Color::Black(0.35f)).gameObject;
    GameObject& msg = Window(scene, "message", &root);
    box->message = &msg;
    box->fullText = &Kit::Label(scene, "fullText", &msg, {0, 0}, {700, 300}, "", 52, ink);
    Kit::PictureButton(scene, "CloseButton", &msg, {345, 225}, {100, 100}, "UI/kit/button_close", "CloseMssage",
                       [box] { box->CloseMssage(); });
    msg.SetActive(false);
}

void StageSceneBuilder::BuildPauseMenu() {
    GameObject& root = scene.Create("PoseManager", menuLayer_);
    root.sharedPart = true;
    PoseManager* pose = poseManager_ = root.AddComponent<PoseManager>();

    GameObject& button = Kit::Layer(scene, "buttonLayer", uiSort);
    button.SetParent(&root);
    Kit::PictureButton(scene, "PoseButton", &button, {440, 820}, {120, 120}, "UI/kit/button_pause", "OnPose",
                       [pose] { pose->OnPose(); });

    pose->panel = Kit::Cover(scene, "panel", &root, Color::Black(0.35f)).gameObject;
    GameObject& menu = Window(scene, "poseMenu", &root);
    pose->poseMenu = &menu;
    Button& top = Kit::PictureButton(scene, "TopButton", &menu, {0, 80}, {360, 140}, "UI/kit/button", "OnFirstScene",
                                     [pose] { pose->OnFirstScene(); });
    pose->top = &Kit::Label(scene, "top", top.gameObject, {0, 6}, {340, 100}, "Top", 44, Color::White());
    Button& other = Kit::PictureButton(scene, "OtherStageButton", &menu, {0, -110}, {360, 140}, "UI/kit/button",
                                       "OnOtherStage", [pose] { pose->OnOtherStage(); });
    pose->otherStage = &Kit::Label(scene, "otherStage", other.gameObject, {0, 6}, {340, 100}, "Other Stage", 44,
                                   Color::White());
    Kit::PictureButton(scene, "CloseButton", &menu, {345, 225}, {100, 100}, "UI/kit/button_close", "OffPose",
                       [pose] { pose->OffPose(); });
}

// Called with no backdrop, it just hands back the room, so a stage can ask for the same room many
// times. A second backdrop replaces the first, because the room's Image is reused.
GameObject& StageSceneBuilder::Room(GameObject* room, const std::string& backdrop) {
    if (!backdrop.empty()) {
        Image* img = room->GetComponent<Image>();
        if (!img) img = room->AddComponent<Image>();
        img->SetSprite(backdrop);
        img->extendToScreenEdges = true;  // sky and road reach the edges of a taller screen
    }
    return *room;
}

void StageSceneBuilder::ExtendBackdrops() {
    // A street may bring its own full-screen picture: a room of its own inside PanleWalls,
    // or a design-sized picture laid over a room. Either reaches a taller screen's edges too.
    auto fullScreen = [](const GameObject* o) {
        // The size must match exactly and the scale must be 1; a picture merely close to full size
        // is left as it is.
        const Image* img = o->GetComponent<Image>();
        return img && img->sprite && o->size == designSize && o->localScale == Vec3(1, 1, 1);
    };
    // Looks only two levels deep. A room may stand anywhere in the row, but a picture inside one
    // must sit at the room's own origin.
    for (GameObject* room : panleWalls_->Children()) {
        if (fullScreen(room)) room->GetComponent<Image>()->extendToScreenEdges = true;
        for (GameObject* o : room->Children())
            if (fullScreen(o) && o->localPosition == Vec3()) o->GetComponent<Image>()->extendToScreenEdges = true;
    }
}

GameObject& StageSceneBuilder::LeftRoom(const std::string& backdrop) { return Room(rooms_[0], backdrop); }
GameObject& StageSceneBuilder::CentreRoom(const std::string& backdrop) { return Room(rooms_[1], backdrop); }
GameObject& StageSceneBuilder::RightRoom(const std::string& backdrop) { return Room(rooms_[2], backdrop); }

Image& StageSceneBuilder::Panel() { return Kit::Cover(scene, FreeName("panel"), coverLayer_); }

// The ink parameter hides the file's constant of that name, so the colour is the caller's choice.
StageSceneBuilder::StartCaptionParts StageSceneBuilder::MakeStartCaption(Vec2 at, const std::string& art, Color ink) {
    GameObject& caption = *Kit::Picture(scene, "textStart", uiLayer_, at, art).gameObject;
    Text& text = Kit::Label(scene, "startText", &caption, {0, 5}, {600, 140}, "", 104, ink);
    text.bold = true;
    // The first argument is for the start button's label and the second for the caption; each
    // maker passes null for the one it does not own.
    SetStartTexts(nullptr, &text);
    return {&caption, &text};
}

Button& StageSceneBuilder::MakeStartButton(Vec2 at, const std::string& op, std::function<void()> call) {
    Button& b = Kit::PictureButton(scene, "buttonStart", uiLayer_, at, {360, 140}, "UI/kit/button", op, std::move(call));
    Text& label = Kit::Label(scene, "startButonText", b.gameObject, {0, 6}, {340, 100}, "", 56, Color::White());
    label.bold = true;
    SetStartTexts(&label, nullptr);
    return b;
}

Text* StageSceneBuilder::CaptionText(Button& b) {
    // Must match the name given in MakeStartButton; a button without such a child yields null.
    GameObject* label = b.gameObject->FindChild("startButonText");
    return label ? label->GetComponent<Text>() : nullptr;
}

ItemManager& StageSceneBuilder::Pickup(const std::string& tag, Item item, GameObject& room, Vec2 pos,
                                       const std::string& sprite, PickupKind kind) {
    // The suffix leaves the bare tag to the icon: "Matatabi" lies in the room as "MatatabiPickup".
    Image& img = Kit::Picture(scene, FreeName(tag + "Pickup"), &room, pos, sprite);
    GameObject& o = *img.gameObject;
    ItemManager* m = o.AddComponent<ItemManager>();
    m->item = item;
    Button* b = o.AddComponent<Button>();
    if (kind == PickupKind::Sumaho)
        b->AddListener("OnSumahoTihs", [m] { m->OnSumahoTihs(); });
    else
        b->AddListener("OnTihs", [m] { m->OnTihs(); });
    return *m;
}

// An object that already bears the tag is renamed while it still holds it, so FreeName moves on to
// "-2" or later. Earlier icons are passed over, as they hang under the shared item box.
GameObject& StageSceneBuilder::IconObject(const std::string& tag, IconManager::Icon icon, const std::string& sprite) {
    // The icon keeps the bare tag; a drop target of the same name steps aside.
    for (GameObject* o : scene.Objects())
        if (o->name == tag && !InSharedPart(o)) o->name = FreeName(tag);
    auto iconNamed = [&](const std::string& n) {
        for (GameObject* i : icons_)
            if (i->name == n) return true;
        return false;
    };
    // A second icon with the same tag is named with "-2", but its tag field stays the bare tag.
    std::string name = tag;
    for (int k = 2; iconNamed(name); ++k) name = tag + "-" + std::to_string(k);

    // The same index files the icon in boxes and its large picture in ItemGet, so the two stay
    // paired. Two icons given one slot would leave only the later in both arrays.
    int slot = static_cast<int>(icon);
    // Item art comes in every shape; the square slot and panel picture must not stretch it.
    Image& iconImage = Kit::Picture(scene, name, itemRow_, {0, -677}, sprite, iconSize);
    iconImage.preserveAspect = true;
    GameObject& o = *iconImage.gameObject;
    o.tag = tag;
    Kit::BoxCollider(o, iconSize, false);
    o.AddComponent<IconManager>()->icon = icon;
    icons_.push_back(&o);
    itemBox_->boxes[slot] = &o;
    Image& picture =
        Kit::Picture(scene, "ItemGet[" + std::to_string(slot) + "]", itemBox_->ItemGetImage, {0, 30}, sprite, {240, 240});
    picture.preserveAspect = true;
    itemBox_->ItemGet[slot] = picture.gameObject;
    return o;
}

GameObject& StageSceneBuilder::DropTargetObject(const std::string& name, GameObject& room, Vec2 pos, Vec2 size,
                                                const std::string& sprite) {
    // With no sprite the target is a bare node with a collider, fit to lay over something already
    // drawn, like the walls of stage 29.
    GameObject& o = sprite.empty() ? Kit::Node(scene, FreeName(name), &room, pos, size)
                                   : *Kit::Picture(scene, FreeName(name), &room, pos, sprite, size).gameObject;
    Kit::BoxCollider(o, size, true);
    return o;
}

// Gives the base name if it is free, else the first free number from 2: "panel", then "panel-2",
// then "panel-3".
std::string StageSceneBuilder::FreeName(const std::string& base) const {
    auto taken = [&](const std::string& n) {
        for (GameObject* o : scene.Objects())
            if (o->name == n && !InSharedPart(o)) return true;
        // Icons need their own search, because the one above skips them as part of the item box.
        for (GameObject* i : icons_)
            if (i->name == n) return true;
        return false;
    };
    if (!taken(base)) return base;
    for (int k = 2;; ++k)
        if (std::string n = base + "-" + std::to_string(k); !taken(n)) return n;
}

BuildList::Builder StageScene(void (*build)(StageSceneBuilder&)) {
    return [build](Scene& s) {
        // The builder lives only for this call, so listeners must not hold on to it; those made
        // here capture the component they call instead.
        StageSceneBuilder b(s);
        build(b);
        // Has to come after the build, since it sees only the pictures that exist by then.
        b.ExtendBackdrops();
    };
}

StageEntry::StageEntry(int stageNumber, void (*build)(StageSceneBuilder&)) {
    // Scene numbers run two ahead of stage numbers: stage 28 is scene 30, named "Stage28".
    SceneEntry(stageNumber + 2, ("Stage" + std::to_string(stageNumber)).c_str(), StageScene(build));
}
