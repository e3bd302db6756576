// Stage 28: spot the difference. The centre room is the street as it should be: the fish
// shop, a utility pole, a black cat in a hat on the block wall, the postbox, the calico
// mother on the pavement. The right room is the same street with five things changed; the
// kitten hides behind its postbox. The clock and the count sit at the top of the screen.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage28.h"

namespace {
const std::string art = "image/Stages/stage28/";
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 motherAt{-280, -330};
constexpr Vec2 postboxAt{300, -290};
constexpr Vec2 kittenAt{300, -300};  // wholly behind the postbox
constexpr Vec2 manholeAt{-20, -450};
constexpr Vec2 fishAt{130, -440};

// The five differences of the right room, by number: where, the tap area, the circle.
struct Difference {
    Vec2 at;
    Vec2 area;
    Vec2 circle;
};
const Difference differences[5] = {
    {{-250, 342}, {390, 100}, {430, 150}},  // 0 the shop's sign
    {{345, 262}, {150, 110}, {180, 150}},   // 1 the black cat's hat
    {{90, -128}, {120, 200}, {150, 240}},   // 2 the pattern of the pole's guard
    {{-462, -250}, {130, 180}, {170, 220}},  // 3 the flowers in the pot
    {{330, 590}, {130, 110}, {160, 140}},   // 4 a bird on the wire
};

// The mother waits on the pavement, her kitten behind the postbox. "OK": the kitten comes
// out to the fish and she is delighted. "Fail": she wonders where it is, and is cross
// once it has run off.
GameObject& Cats(Scene& s, GameObject& room, Stage28Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &room, {0, 0});
    GameObject* mother = Kit::Picture(s, "mother", &group, motherAt, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* question =
        Kit::Picture(s, "question", &group, {motherAt.x + 60, motherAt.y + 165}, "kit/props/question").gameObject;
    question->SetActive(false);
    GameObject* k = Kit::Picture(s, "cat", &group, kittenAt, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    ctrl.cat = k;

    Animator* kitten = k->AddComponent<Animator>();
    kitten->OnTrue("OK")
        .MoveTo(0.0, k, {fishAt.x + 40, -380, 0}, 0.5)
        .SpriteSwap(0.5, k, "kit/cats/kitten_happy_left")
        .Hop(0.7, k, 30);
    kitten->OnTrue("Fail")
        .MoveBy(0.0, k, {-90, 0, 0}, 0.25)
        .SpriteSwap(0.3, k, "kit/cats/kitten_angry_left")
        .SpriteSwap(0.9, k, "kit/cats/kitten_angry")
        .MoveBy(0.9, k, {700, 0, 0}, 0.6);

    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK").SpriteSwap(0.0, mother, "kit/cats/mike_happy").Hop(0.1, mother, 36);
    anim->OnTrue("Fail")
        .Show(0.0, question)
        .Hide(1.4, question)
        .SpriteSwap(1.4, mother, "kit/cats/mike_angry");
    return group;
}

void Clock(StageSceneBuilder& b, Stage28Manager& ctrl) {
    Scene& s = b.scene;
    GameObject* clock = Kit::Picture(s, "timerPanel", &b.UiLayer(), {-95, 835}, art + "timer_panel").gameObject;
    ctrl.timerText = &Kit::Label(s, "timerText", clock, {40, 0}, {300, 110}, "30.00", 76, Color::Hex("#3b2f2f"));
    ctrl.timerText->bold = true;
    GameObject* found = Kit::Picture(s, "countPanel", &b.UiLayer(), {235, 835}, art + "count_panel").gameObject;
    ctrl.CountText = &Kit::Label(s, "CountText", found, {10, 0}, {70, 100}, "0", 64, Color::Hex("#e4572e"));
    ctrl.CountText->bold = true;
    ctrl.CountText->alignment = Text::Align::MiddleRight;
    Text& of = Kit::Label(s, "countOf", found, {75, 0}, {70, 100}, "/5", 52, Color::Hex("#3b2f2f"));
    of.bold = true;
    of.alignment = Text::Align::MiddleLeft;
}

void BuildStage28(StageSceneBuilder& b) {
    Scene& s = b.scene;
    auto& ctrl = b.Controller<Stage28Manager>();
    Stage28Manager* c = &ctrl;

    GameObject& before = b.CentreRoom(art + "street_a");
    Kit::Picture(s, "motherPicture", &before, motherAt, "kit/cats/mike_normal", catSize);
    Kit::Picture(s, "postbox", &before, postboxAt, "kit/props/postbox");

    GameObject& after = b.RightRoom(art + "street_b");
    ctrl.hole = Kit::Picture(s, "hole", &after, manholeAt, "kit/props/manhole_open", {240, 96}).gameObject;
    ctrl.sakana = Kit::Picture(s, "sakana", &after, fishAt, "kit/items/fish").gameObject;
    ctrl.parentCat = &Cats(s, after, ctrl);
    Kit::Picture(s, "postbox-2", &after, postboxAt, "kit/props/postbox");
    // A circle over a found difference takes its later taps, so each counts once.
    for (int i = 0; i < 5; ++i) {
        const Difference& d = differences[i];
        std::string n = std::to_string(i);
        ctrl.seikaiButton[i] =
            Kit::TapArea(s, "seikaiButton[" + n + "]", &after, d.at, d.area, "OnTapSeikai(" + n + ")",
                         [c, i] { c->OnTapSeikai(i); })
                .gameObject;
    }
    for (int i = 0; i < 5; ++i) {
        const Difference& d = differences[i];
        Image& mark = Kit::Picture(s, "seikai[" + std::to_string(i) + "]", &after, d.at, art + "circle", d.circle);
        mark.raycastTarget = true;
        ctrl.seikai[i] = mark.gameObject;
    }

    ctrl.PanleWalls = b.canvusUI().PanleWalls;
    ctrl.buttonRight = b.canvusUI().ButtonRight;
    Clock(b, ctrl);
    b.StartCaption(ctrl, {0, 300});
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(28, BuildStage28);
}  // namespace
