// Stage 9: moving day. A delivery truck is parked in front of the houses; its side shows
// the three boxes as they stand on the pavement, M, B and W, with arrows from B to W and
// from W back over to M: the order to open them. The calico mother waits by the truck.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage09.h"

namespace {
const std::string art = "image/Stages/stage09/";
constexpr Vec2 boxSize{280, 240};
constexpr Vec2 boxM{-350, -380};
constexpr Vec2 boxB{0, -380};
constexpr Vec2 boxW{350, -380};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
// Inside a box a figure first shows only its ears; its clip raises it out to the shoulders.
const Vec3 peek{0, -10, 0};
const Vec3 rise{0, 90, 0};
const Vec3 kittenPeek{0, -20, 0};

// An open box, back to front: its far side and inside, the figures it holds, its near
// side. Whatever sits in it shows from the shoulders up once its clip raises it.
GameObject* OpenBox(Scene& s, GameObject& street, const std::string& letter, Vec2 at) {
    return Kit::Picture(s, "danball" + letter + "_Open", &street, at, art + "box_back").gameObject;
}

void NearSide(Scene& s, GameObject* open, const std::string& letter) {
    Kit::Picture(s, "front" + letter, open, {0, 0}, art + "box_" + letter + "_front");
}

GameObject* Figure(Scene& s, GameObject* box, const std::string& name, const std::string& sprite, Vec2 size,
                   Vec3 at) {
    return Kit::Picture(s, name, box, {at.x, at.y}, sprite, size).gameObject;
}

// The clips of the calico mother by the truck. Each walks her along behind the boxes to
// the one that was opened: a cat inside rises and turns angry (the controller swaps its
// picture at 1 s) and she starts back with a "!"; the kitten rises happily and she hurries
// to it.
void CatClips(GameObject& group, GameObject* mother, GameObject* surprise, Stage9Manager& ctrl) {
    GameObject* g = &group;
    Animator* anim = group.AddComponent<Animator>();
    auto startle = [&](Clip& c, GameObject* cat, Vec3 walk) {
        c.MoveBy(0.0, cat, rise, 0.3)
            .MoveBy(0.0, g, walk, 0.7)
            .Show(1.0, surprise)
            .MoveBy(1.0, g, {60, 40, 0}, 0.15)
            .MoveBy(1.15, g, {0, -40, 0}, 0.15);
    };
    startle(anim->OnTrue("Fail1"), ctrl.cats[0], {-300, 0, 0});
    startle(anim->OnTrue("Fail2"), ctrl.cats[1], {-640, 0, 0});
    startle(anim->OnTrue("Fail3"), ctrl.cats[2], {-40, 0, 0});
    anim->OnTrue("OK")
        .MoveBy(0.0, ctrl.catCh, {0, 110, 0}, 0.3)
        .SpriteSwap(0.3, ctrl.catCh, "kit/cats/kitten_happy")
        .MoveBy(0.4, ctrl.catCh, {0, 30, 0}, 0.15)
        .MoveBy(0.55, ctrl.catCh, {0, -30, 0}, 0.15)
        .MoveBy(0.0, g, {-640, 0, 0}, 1.2)
        .SpriteSwap(0.6, mother, "kit/cats/mike_happy_left");
}

void BuildStage9(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage9Manager>();
    Stage9Manager* c = &ctrl;

    Kit::Picture(s, "truck", &street, {-150, 10}, art + "truck");

    // The mother walks behind the boxes, so she comes before them.
    GameObject& group = Kit::Node(s, "parentCat", &street, {430, -150});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal_left", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-40, 170}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);
    ctrl.parentCat = &group;

    ctrl.danballW_Open = OpenBox(s, street, "W", boxW);
    ctrl.danballB_Open = OpenBox(s, street, "B", boxB);
    ctrl.danballM_Open = OpenBox(s, street, "M", boxM);
    ctrl.cats[0] = Figure(s, ctrl.danballB_Open, "cats[0]", "kit/cats/kuro_normal", catSize, peek);
    ctrl.cats[1] = Figure(s, ctrl.danballM_Open, "cats[1]", "kit/cats/kuro_normal", catSize, peek);
    ctrl.cats[2] = Figure(s, ctrl.danballW_Open, "cats[2]", "kit/cats/siro_normal_left", catSize, peek);
    ctrl.catCh = Figure(s, ctrl.danballM_Open, "catCh", "kit/cats/kitten_normal", kittenSize, kittenPeek);
    NearSide(s, ctrl.danballW_Open, "W");
    NearSide(s, ctrl.danballB_Open, "B");
    NearSide(s, ctrl.danballM_Open, "M");
    CatClips(group, mother, surprise, ctrl);

    // The closed boxes are the tap areas.
    ctrl.danballW = Kit::PictureButton(s, "danballW", &street, boxW, boxSize, art + "box_W_closed", "OnTapDanballW",
                                       [c] { c->OnTapDanballW(); })
                        .gameObject;
    ctrl.danballB = Kit::PictureButton(s, "danballB", &street, boxB, boxSize, art + "box_B_closed", "OnTapDanballB",
                                       [c] { c->OnTapDanballB(); })
                        .gameObject;
    ctrl.danballM = Kit::PictureButton(s, "danballM", &street, boxM, boxSize, art + "box_M_closed", "OnTapDanballM",
                                       [c] { c->OnTapDanballM(); })
                        .gameObject;

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(9, BuildStage9);
}  // namespace
