// Stage 8: a push-button crossing. The kitten waits on the far pavement by the houses;
// its mother and a sibling come to the near kerb with START. The light stays red until
// the yellow box on the signal pole is pressed, and the kitten only lets itself be
// fetched once it has fallen asleep at night.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage08.h"

namespace {
const std::string art = "image/Stages/stage08/";
constexpr Vec2 signalPos{-330, 80};
// One step of the sun's own axis is this many design units: the climb takes it from
// above the roofs to past the top of the screen by nightfall.
constexpr float sunUnit = 40;

GameObject& CatGroup(Scene& s, GameObject& street, Stage8Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-10, -440});
    GameObject* sibling = Kit::Picture(s, "sibling", &group, {-120, -30}, "kit/cats/mike2_normal", {140, 162}).gameObject;
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", {208, 240}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {40, 170}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);
    GameObject* question = Kit::Picture(s, "question", &group, {40, 170}, "kit/props/question").gameObject;
    question->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.cat;
    GameObject* speed = ctrl.car->FindChild("speedLines");
    // Green at night: over the crossing to the sleeping kitten.
    anim->OnTrue("OK")
        .MoveBy(0.0, g, {150, 370}, 1.3)
        .SpriteSwap(1.1, mother, "kit/cats/mike_happy")
        .SpriteSwap(1.2, sibling, "kit/cats/mike2_happy");
    // Red: one step onto the road, the car rushes through, back onto the kerb.
    anim->OnTrue("Fail1")
        .MoveBy(0.0, g, {0, 90}, 0.25)
        .Show(0.2, speed)
        .Show(0.5, surprise)
        .MoveBy(0.5, g, {0, -100}, 0.2)
        .SpriteSwap(0.55, mother, "kit/cats/mike_angry")
        .SpriteSwap(0.7, sibling, "kit/cats/mike2_angry")
        .Hide(0.8, speed);
    // Green by day: the kitten is wide awake, sees them coming and runs off to play.
    anim->OnTrue("Fail2")
        .MoveBy(0.0, g, {60, 170}, 0.8)
        .SpriteSwap(0.6, kitten, "kit/cats/kitten_happy_left")
        .Show(1.3, question)
        .Hide(1.9, question)
        .SpriteSwap(1.9, mother, "kit/cats/mike_angry");
    return group;
}

void BuildStage8(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom();
    auto& ctrl = b.Controller<Stage8Manager>();
    Stage8Manager* c = &ctrl;

    // The kit street raised so that its road runs above the item box; night swaps it whole.
    Kit::Rect(s, "roadBelow", &street, {0, -960}, {1080, 700}, Color::Hex("#6b6973"));
    ctrl.stageHaikei = Kit::Picture(s, "stageHaikei", &street, {0, 300}, "kit/bg/street_day", {1080, 1920}).gameObject;
    GameObject& sunPath = Kit::Node(s, "sunPath", &street, {-300, 790});
    sunPath.localScale = {sunUnit, sunUnit, 1};
    ctrl.sun = Kit::Picture(s, "sun", &sunPath, {0, 0}, art + "sun", {160 / sunUnit, 160 / sunUnit}).gameObject;
    Kit::Picture(s, "crossing", &street, {0, -405}, art + "crossing");

    // The kitten on the far pavement, drawn behind the signal pole it runs past.
    Image& kitten = Kit::Picture(s, "cat", &street, {250, -110}, "kit/cats/kitten_normal_left", {150, 173});
    kitten.preserveAspect = true;
    ctrl.cat = kitten.gameObject;

    ctrl.signal_red = Kit::Picture(s, "signal_red", &street, signalPos, "kit/props/signal_ped_red").gameObject;
    ctrl.signal_green = Kit::Picture(s, "signal_green", &street, signalPos, "kit/props/signal_ped_green").gameObject;
    ctrl.signal_green->SetActive(false);  // red from the first frame; green covers red once pressed
    GameObject* box = Kit::PictureButton(s, "pushButton", &street, {-330, -20}, {130, 200}, art + "push_box",
                                         "OnTapSignal", [c] { c->OnTapSignal(); })
                          .gameObject;
    box->localScale = {0.85f, 0.85f, 1};
    ctrl.signalY_off = Kit::Picture(s, "signalY_off", box, {0, 52}, art + "lamp_off").gameObject;
    ctrl.signalY_on = Kit::Picture(s, "signalY_on", box, {0, 52}, art + "lamp_on").gameObject;
    ctrl.signalY_on->SetActive(false);

    ctrl.car = Kit::Picture(s, "car", &street, {560, -400}, "kit/props/car_blue").gameObject;
    Kit::Picture(s, "speedLines", ctrl.car, {300, 30}, art + "speed_lines").gameObject->SetActive(false);
    ctrl.parentCat = &CatGroup(s, street, ctrl);
    ctrl.parentCat->SetActive(false);

    // START in the sky, clear of the sun's climb; the caption over the houses.
    b.StartButton(ctrl, {160, 815}, {0, 380}, "OnTapCat", [c] { c->OnTapCat(); });
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
    ctrl.catClear->SetActive(false);
}

StageEntry entry(8, BuildStage8);
}  // namespace
