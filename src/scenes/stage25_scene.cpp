// Stage 25: a notice board on a block wall shows a snapshot of the shop street for ten
// seconds; then a sheet of paper is pinned over it and three questions about it come up
// below, one at a time. Lifted at the end, the paper shows a hole in the board, and in it
// the kitten or the black cat.
#include <functional>
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage25.h"

namespace {
const std::string art = "image/Stages/stage25/";
const Color ink = Color::Hex("#3b2f2f");

constexpr Vec2 boardAt{0, 340};  // the picture's place on the notice board
constexpr Vec2 pictureSize{820, 600};
constexpr Vec2 holeAt{0, 290};
constexpr Vec2 quizAt{0, -290};
constexpr Vec2 quizSize{980, 500};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 motherAt{-330, -370};
constexpr Vec2 kittenInHole{holeAt.x, holeAt.y - 10};
constexpr Vec2 kittenDown{-90, -396};  // beside the mother, once she has come up
// The four answers of a question panel, elements 1 to 4.
constexpr Vec2 answerAt[4] = {{-235, 5}, {235, 5}, {-235, -160}, {235, -160}};
constexpr Vec2 answerSize{420, 140};

// "name[i]". Appended piece by piece: g++ 12 warns falsely on a literal + string chain.
std::string Indexed(const std::string& name, int i) {
    std::string s(name);
    s += '[';
    s += std::to_string(i);
    s += ']';
    return s;
}

// A question panel: the question on top, four answer buttons below. `right` is the element
// of the right answer; `answers` are the panel's own answer texts when the scene sets them.
GameObject& QuizPanel(Scene& s, GameObject& layer, Stage25Manager& ctrl, int k, std::array<Text*, 5>& texts,
                      int right, const char* const* answers) {
    Stage25Manager* c = &ctrl;
    GameObject& panel = *Kit::Picture(s, Indexed("quiz", k), &layer, quizAt, art + "quiz_panel", quizSize).gameObject;
    const std::string field = "quiz" + std::to_string(k + 1);
    Text& question = Kit::Label(s, Indexed(field, 0), &panel, {0, 160}, {880, 110}, "", 56, ink);
    question.bold = true;
    texts[0] = &question;
    for (int e = 1; e <= 4; ++e) {
        const bool isRight = e == right;
        Button& b = Kit::PictureButton(s, Indexed(field + "Button", e), &panel, answerAt[e - 1], answerSize,
                                       "UI/kit/button", isRight ? "QuizSeikai" : "QuizFail",
                                       isRight ? std::function<void()>([c] { c->QuizSeikai(); })
                                               : std::function<void()>([c] { c->QuizFail(); }));
        Text& t = Kit::Label(s, Indexed(field, e), b.gameObject, {0, 6}, {400, 110}, answers ? answers[e - 1] : "", 50,
                             Color::White());
        t.bold = true;
        texts[e] = &t;
    }
    return panel;
}

// A hop that lands exactly on `ground`. Moves are absolute here: two relative halves that
// meet on one frame lose the rest of the first, and a figure would land a little off.
Clip& HopOn(Clip& c, double t, GameObject* o, Vec2 ground, float height, double half = 0.15) {
    return c.MoveTo(t, o, {ground.x, ground.y + height, 0}, half).MoveTo(t + half, o, {ground.x, ground.y, 0}, half);
}

// The calico mother comes up to the board. "OK": the kitten hops down out of the hole to
// her and both are happy. "Fail1": she goes closer, and when the black cat bristles (the
// controller swaps it angry at 1.1 s) a "!" shows and she jumps back, cross.
GameObject& CatGroup(Scene& s, GameObject& street, GameObject* kitten) {
    GameObject& group = Kit::Node(s, "parentCat", &street, motherAt);
    GameObject* g = &group;
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {70, 165}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    Clip& ok = anim->OnTrue("OK")
                   .MoveTo(0.0, g, {motherAt.x + 90, motherAt.y, 0}, 0.5)
                   .SpriteSwap(0.2, mother, "kit/cats/mike_happy");
    HopOn(ok, 0.2, kitten, kittenInHole, 40)
        .MoveTo(0.5, kitten, {kittenDown.x, kittenDown.y, 0}, 0.45)
        .SpriteSwap(0.95, kitten, "kit/cats/kitten_happy_left");
    HopOn(ok, 1.05, kitten, kittenDown, 30);
    HopOn(ok, 1.05, mother, {0, 0}, 20);
    anim->OnTrue("Fail1")
        .MoveTo(0.0, g, {motherAt.x + 140, motherAt.y, 0}, 0.8)
        .Show(1.1, surprise)
        .SpriteSwap(1.1, mother, "kit/cats/mike_angry")
        .MoveTo(1.1, g, {motherAt.x + 20, motherAt.y + 30, 0}, 0.15)
        .MoveTo(1.25, g, {motherAt.x + 20, motherAt.y, 0}, 0.15);
    return group;
}

void BuildStage25(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage25Manager>();

    ctrl.gazou = Kit::Picture(s, "gazou", &street, boardAt, art + "picture", pictureSize).gameObject;
    GameObject* badge = Kit::Picture(s, "countBadge", ctrl.gazou, {322, 212}, art + "count_badge", {140, 140}).gameObject;
    ctrl.count = &Kit::Label(s, "count", badge, {0, -4}, {120, 90}, "", 64, ink);
    ctrl.count->bold = true;

    ctrl.hole = Kit::Picture(s, "hole", &street, holeAt, art + "hole", {380, 320}).gameObject;
    ctrl.cat = Kit::Picture(s, "cat", &street, kittenInHole, "kit/cats/kitten_normal", kittenSize).gameObject;
    ctrl.catBlack =
        Kit::Picture(s, "catBlack", &street, {holeAt.x, holeAt.y}, "kit/cats/kuro_normal", catSize).gameObject;
    ctrl.kami = Kit::Picture(s, "kami", &street, boardAt, art + "paper", {880, 660}).gameObject;
    ctrl.parentCat = &CatGroup(s, street, ctrl.cat);

    static const char* const cats[4] = {"3", "4", "5", "6"};
    ctrl.quiz[0] = &QuizPanel(s, b.UiLayer(), ctrl, 0, ctrl.quiz1, 3, cats);
    ctrl.quiz[1] = &QuizPanel(s, b.UiLayer(), ctrl, 1, ctrl.quiz2, 1, nullptr);
    ctrl.quiz[2] = &QuizPanel(s, b.UiLayer(), ctrl, 2, ctrl.quiz3, 3, nullptr);
    for (int k = 0; k < 3; ++k)
        ctrl.maru[k] = Kit::Picture(s, Indexed("maru", k), &b.UiLayer(), quizAt, art + "maru", {520, 520}).gameObject;

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(25, BuildStage25);
}  // namespace
