// Stage 27: a snowy crossing whose light stays red (centre room) and the Christmas square
// beside it (right room). A white frame is painted on the far pavement by the light; a box
// of signal parts stands at the left of that pavement. The square's tree is hung with a
// stick, a candy cane and a signal pole; a reindeer carries a present on its back.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage27.h"

namespace {
const std::string art = "image/Stages/stage27/";
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 frameAt{250, 105};
constexpr Vec2 frameSize{260, 150};
constexpr float frameFloor = 60;  // where what stands in the frame rests
constexpr Vec2 motherAt{-100, 150};
constexpr Vec2 kittenAt{-390, -455};

// A picture standing in the frame, its foot on the frame's floor.
GameObject* InFrame(Scene& s, GameObject& street, const std::string& name, const std::string& sprite, Vec2 size) {
    return Kit::Picture(s, name, &street, {frameAt.x, frameFloor + size.y / 2}, sprite, size).gameObject;
}

void Frame(StageSceneBuilder& b, GameObject& street, Stage27Manager& ctrl) {
    Scene& s = b.scene;
    ctrl.waku = &b.DropTarget<Waku27>(street, frameAt, frameSize, art + "frame");
    ctrl.things[0] = InFrame(s, street, "things[0]", art + "stick", {104, 230});
    ctrl.things[1] = InFrame(s, street, "things[1]", art + "candy", {104, 230});
    ctrl.things[2] = InFrame(s, street, "things[2]", art + "post_pole", {170, 320});
    ctrl.things[3] = InFrame(s, street, "things[3]", art + "post_machine", {170, 320});
    ctrl.things[4] = InFrame(s, street, "things[4]", art + "post_button", {170, 320});
    // The present shivers and bounces as it is about to open.
    GameObject* present = InFrame(s, street, "things[5]", art + "present", {168, 154});
    present->AddComponent<Animator>()
        ->OnTrue("Present")
        .MoveBy(0.0, present, {-8, 0}, 0.05)
        .MoveBy(0.05, present, {16, 0}, 0.05)
        .MoveBy(0.1, present, {-8, 0}, 0.05)
        .Hop(0.15, present, 24, 0.07);
    ctrl.things[5] = present;
    ctrl.things[6] = InFrame(s, street, "things[6]", art + "present_open", {240, 330});
    ctrl.iwai = Kit::Picture(s, "iwai", &street, {frameAt.x, 250}, art + "iwai").gameObject;
}

// The calico mother comes to the far kerb with START. "OK": across on green to her kitten.
// "Fail1": one step onto the road, the car rushes past, she jumps back cross.
GameObject& CatGroup(Scene& s, GameObject& street, Stage27Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, motherAt);
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal_left", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-40, 165}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.cat;
    GameObject* speed = ctrl.car->FindChild("speedLines");
    anim->OnTrue("OK")
        .MoveBy(0.0, g, {-170, -560}, 1.3)
        .SpriteSwap(0.9, mother, "kit/cats/mike_happy_left")
        .SpriteSwap(0.9, kitten, "kit/cats/kitten_happy")
        .Hop(1.3, kitten, 30);
    anim->OnTrue("Fail1")
        .MoveBy(0.0, g, {0, -110}, 0.25)
        .Show(0.2, speed)
        .Show(0.45, surprise)
        .MoveBy(0.45, g, {0, 140}, 0.2)
        .SpriteSwap(0.55, mother, "kit/cats/mike_angry_left")
        .Hide(0.75, speed)
        .SpriteSwap(0.9, kitten, "kit/cats/kitten_angry");
    return group;
}

void Crossing(StageSceneBuilder& b, Stage27Manager& ctrl) {
    Scene& s = b.scene;
    Stage27Manager* c = &ctrl;
    GameObject& street = b.CentreRoom(art + "street");

    ctrl.signal_red = Kit::Picture(s, "signal_red", &street, {40, 240}, "kit/props/signal_ped_red").gameObject;
    ctrl.signal_green = Kit::Picture(s, "signal_green", &street, {40, 240}, "kit/props/signal_ped_green").gameObject;
    ctrl.signal_green->SetActive(false);  // red from the first frame
    // Spare parts of a signal post in an open box on the far pavement.
    b.Pickup("SigKikai", Item::object4, street, {-445, 160}, art + "sig_machine").gameObject->size = {112, 104};
    b.Pickup("SigButton", Item::object5, street, {-305, 145}, art + "sig_button").gameObject->size = {92, 92};
    Kit::Picture(s, "partsBox", &street, {-380, 75}, art + "parts_box");
    Frame(b, street, ctrl);

    ctrl.cat = Kit::Picture(s, "cat", &street, kittenAt, "kit/cats/kitten_normal", kittenSize).gameObject;
    // The car waits right of the crossing, its nose in view; 500 units put it on the crossing.
    ctrl.car = Kit::Picture(s, "car", &street, {600, -200}, "kit/props/car_blue", {468, 234}).gameObject;
    Kit::Picture(s, "speedLines", ctrl.car, {270, 30}, art + "speed_lines").gameObject->SetActive(false);
    ctrl.parentCat = &CatGroup(s, street, ctrl);

    // START belongs to the crossing: it goes with its room, so it is never pressed unseen.
    b.StartButton(ctrl, {300, -465}, {0, 560}, "OnTapCat", [c] { c->OnTapCat(); });
    ctrl.buttonStart->SetParent(&street);
}

void ChristmasSquare(StageSceneBuilder& b) {
    GameObject& square = b.RightRoom(art + "street_right");
    // Three sticks hang on the tree among its baubles; the present rides on the reindeer.
    b.Pickup("Stick", Item::object1, square, {-300, 205}, art + "stick").gameObject->size = {80, 176};
    b.Pickup("Candy", Item::object2, square, {-75, 50}, art + "candy").gameObject->size = {80, 176};
    b.Pickup("SigStick", Item::object3, square, {-215, -95}, art + "sig_pole").gameObject->size = {64, 200};
    b.Pickup("Present", Item::object6, square, {355, -122}, art + "present").gameObject->size = {120, 110};
}

void BuildStage27(StageSceneBuilder& b) {
    auto& ctrl = b.Controller<Stage27Manager>();
    Crossing(b, ctrl);
    ChristmasSquare(b);

    // Until the pole stands in the frame, the frame takes a stick, a candy, the pole or the
    // present; after it, only the machine, and the button once the machine is on.
    const ReleaseRules empty = {
        {&Waku27::stick, Call(&Stage27Manager::AttachStickToWaku)},
        {&Waku27::candy, Call(&Stage27Manager::AttachCandyToWaku)},
        {&Waku27::sigStick, Call(&Stage27Manager::AttachBouToWaku)},
        {&Waku27::present, Call(&Stage27Manager::AttachPresentToWaku)},
    };
    const ReleaseRules withPole = {
        {&Waku27::sigKikai, Call(&Stage27Manager::AttachKikaiToWaku)},
        {SnapBackUnless(Stage27Manager::item2), &Waku27::sigButton, Call(&Stage27Manager::AttachButtonToWaku)},
    };
    struct IconArt {
        const char* tag;
        IconManager::Icon icon;
        const char* sprite;
    };
    const IconArt icons[] = {
        {"Stick", IconManager::Icon::Icon1, "stick"},         {"Candy", IconManager::Icon::Icon2, "candy"},
        {"SigStick", IconManager::Icon::Icon3, "sig_pole"},   {"SigKikai", IconManager::Icon::Icon4, "sig_machine"},
        {"SigButton", IconManager::Icon::Icon5, "sig_button"}, {"Present", IconManager::Icon::Icon6, "present"},
    };
    for (const IconArt& i : icons)
        b.Icon<Stage27Obj>(i.tag, i.icon, art + i.sprite).Uses(empty).UsesWhile(Stage27Manager::item1, withPole);

    ctrl.catClear = Kit::Picture(b.scene, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(27, BuildStage27);
}  // namespace
