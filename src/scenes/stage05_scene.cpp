// Stage 5: a zebra crossing with a pedestrian light. The kitten waits on the near
// pavement; START sends its mother across from the far side.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage05.h"

namespace {
const std::string art = "image/Stages/stage05/";
const Color white = Color::White();

GameObject& CatGroup(Scene& s, GameObject& street, Stage5Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-40, 150});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal_left", {208, 240}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-40, 165}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.cat;
    GameObject* speed = ctrl.car->FindChild("speedLines");
    // Green: across the crossing to the kitten.
    anim->OnTrue("OK")
        .MoveBy(0.0, g, {-190, -590}, 1.4)
        .SpriteSwap(0.9, mother, "kit/cats/mike_happy_left")
        .SpriteSwap(0.9, kitten, "kit/cats/kitten_happy");
    // Red: one step onto the road, the car rushes through, back onto the kerb.
    anim->OnTrue("Fail")
        .MoveBy(0.0, g, {0, -110}, 0.25)
        .Show(0.2, speed)
        .Show(0.5, surprise)
        .MoveBy(0.5, g, {0, 140}, 0.2)
        .SpriteSwap(0.55, mother, "kit/cats/mike_angry_left")
        .Hide(0.8, speed)
        .SpriteSwap(0.9, kitten, "kit/cats/kitten_angry");
    return group;
}

void BuildStage5(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage5Manager>();
    Stage5Manager* c = &ctrl;

    ctrl.signal_red = Kit::Picture(s, "signal_red", &street, {200, 230}, "kit/props/signal_ped_red").gameObject;
    ctrl.signal_green = Kit::Picture(s, "signal_green", &street, {200, 230}, "kit/props/signal_ped_green").gameObject;
    ctrl.signal_green->SetActive(false);  // the light is red from the first frame
    ctrl.cat = Kit::Picture(s, "cat", &street, {-380, -470}, "kit/cats/kitten_normal", {150, 173}).gameObject;
    // The car waits right of the crossing, its nose just in view.
    ctrl.car = Kit::Picture(s, "car", &street, {560, -190}, "kit/props/car_blue").gameObject;
    Kit::Picture(s, "speedLines", ctrl.car, {300, 30}, art + "speed_lines").gameObject->SetActive(false);
    ctrl.parentCat = &CatGroup(s, street, ctrl);

    b.StartButton(ctrl, {290, -460}, {0, 300}, "OnTapCat", [c] { c->OnTapCat(); });
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "cat_clear").gameObject;
}

StageEntry entry(5, BuildStage5);
}  // namespace
