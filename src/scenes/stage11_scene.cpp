// Stage 11: a road in front of the paint store. Three cans stand on the store's bench;
// the kitten waits on the near pavement, its mother comes to the far side with START, and
// a car waits up the road to the right with its nose in view.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage11.h"

namespace {
const std::string art = "image/Stages/stage11/";
// The car's lane just before the stop line: the car, braking, stops right at it.
constexpr Vec2 marking{10, -245};
constexpr Vec2 catSize{208, 240};

// The mother on the far pavement, by the zebra crossing.
GameObject& CatGroup(Scene& s, GameObject& street, Stage11Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-210, 165});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal_left", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-70, 165}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.cat;
    GameObject* speed = ctrl.car->FindChild("speedLines");
    GameObject* brake = street.FindChild("brakeMarks");
    // The stop marking: she starts across, the car brakes at the marking, she goes on.
    anim->OnTrue("OK")
        .MoveBy(0.0, g, {0, -170}, 0.4)
        .Show(0.4, surprise)
        .Show(0.4, brake)
        .Hide(0.9, surprise)
        .MoveBy(0.9, g, {70, -390}, 0.6)
        .SpriteSwap(1.3, mother, "kit/cats/mike_happy_left")
        .SpriteSwap(1.3, kitten, "kit/cats/kitten_happy");
    // No stop marking: one step onto the road, the car rushes through, back onto the kerb.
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

// The marking is painted in: it fades in as it spreads to its full size.
GameObject& Marking(Scene& s, GameObject& street) {
    Image& img = Kit::Picture(s, "moji", &street, marking, "image/moji_stop", {200, 110}, Color::White(0));
    img.preserveAspect = true;
    GameObject* m = img.gameObject;
    m->localScale = {0.6f, 0.6f, 1};
    m->AddComponent<Animator>()->OnTrue("Moji").FadeTo(0.0, m, 1, 0.4).ScaleTo(0.0, m, {1, 1, 1}, 0.4);
    return *m;
}

void BuildStage11(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage11Manager>();
    Stage11Manager* c = &ctrl;
    b.canvusUI().ButtonRight->SetActive(false);  // the road is the whole street

    // The cans on the paint store's bench: pink, white, yellow.
    b.Pickup("PenkiP", Item::object2, street, {180, 178}, art + "can_pink").gameObject->size = {100, 117};
    b.Pickup("PenkiW", Item::object1, street, {290, 178}, art + "can_white").gameObject->size = {100, 117};
    b.Pickup("PenkiY", Item::object3, street, {400, 178}, art + "can_yellow").gameObject->size = {100, 117};

    b.DropTarget<RoadMoji>(street, marking, {260, 160});
    ctrl.moji = &Marking(s, street);
    Kit::Picture(s, "brakeMarks", &street, {470, -305}, art + "brake_marks").gameObject->SetActive(false);
    ctrl.cat = Kit::Picture(s, "cat", &street, {-330, -450}, "kit/cats/kitten_normal", {150, 173}).gameObject;
    ctrl.car = Kit::Picture(s, "car", &street, {654, -200}, "kit/props/car_blue", {468, 234}).gameObject;
    Kit::Picture(s, "speedLines", ctrl.car, {270, 30}, art + "speed_lines").gameObject->SetActive(false);
    ctrl.parentCat = &CatGroup(s, street, ctrl);

    // One painting only: once a marking is on the road every can goes back to its slot.
    const ReleaseRules paint = {
        {SnapBackWhile(Stage11Manager::onPainting), &RoadMoji::correct, Call(&Stage11Manager::AttachWtoRoad)},
        {SnapBackWhile(Stage11Manager::onPainting), &RoadMoji::uncorrectP, Call(&Stage11Manager::AttachPtoRoad)},
        {SnapBackWhile(Stage11Manager::onPainting), &RoadMoji::uncorrectY, Call(&Stage11Manager::AttachYtoRoad)},
    };
    b.Icon<Penki>("PenkiW", IconManager::Icon::Icon1, art + "can_white").Uses(paint);
    b.Icon<Penki>("PenkiP", IconManager::Icon::Icon2, art + "can_pink").Uses(paint);
    b.Icon<Penki>("PenkiY", IconManager::Icon::Icon3, art + "can_yellow").Uses(paint);

    b.StartButton(ctrl, {300, -455}, {0, 420}, "OnTapCat", [c] { c->OnTapCat(); });
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(11, BuildStage11);
}  // namespace
