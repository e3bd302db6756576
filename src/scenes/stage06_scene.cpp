// Stage 6: a vacant lot with two cardboard boxes. After START a figure pops up out of a
// box every 1.5 s: black and white cats, two other kittens and the lost one.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/localized.h"
#include "scenes/stage_builder.h"
#include "stages/stage06.h"

namespace {
const std::string art = "image/Stages/stage06/";
const Color white = Color::White();
constexpr int kitten = 5;  // the lost kitten; every other figure fails

struct Figure {
    const char* sprite;
    Vec2 size;
};
// 0 and 3 black cats, 1 and 4 white cats, 2 a calico kitten, 6 a grey one.
const Figure figures[7] = {
    {"kit/cats/kuro_normal", {208, 240}},       {"kit/cats/siro_normal_left", {208, 240}},
    {"kit/cats/mike_normal", {150, 173}},       {"kit/cats/kuro_normal", {208, 240}},
    {"kit/cats/siro_normal_left", {208, 240}},  {"kit/cats/kitten_normal", {150, 173}},
    {"kit/cats/mike2_normal", {150, 173}},
};

void PopUps(Scene& s, GameObject& street, Stage6Manager& ctrl) {
    Stage6Manager* c = &ctrl;
    GameObject& popup = Kit::Node(s, "popup", &street, {0, -400});
    for (int i = 0; i < 7; ++i) {
        Vec2 at = i <= 1 ? Vec2{355, 250} : Vec2{-38, 260};
        std::string name = "character[" + std::to_string(i) + "]";
        Button& button = i == kitten
                             ? Kit::PictureButton(s, name, &popup, at, figures[i].size, figures[i].sprite, "onTapOK",
                                                  [c] { c->onTapOK(); })
                             : Kit::PictureButton(s, name, &popup, at, figures[i].size, figures[i].sprite,
                                                  "onTapFail(" + std::to_string(i) + ")", [c, i] { c->onTapFail(i); });
        ctrl.character[i] = button.gameObject;
    }
    // The boxes stand in front, so only the top of a figure shows.
    Kit::Picture(s, "boxRight", &street, {355, -260}, art + "box_front");
    Kit::Picture(s, "boxLeft", &street, {-38, -250}, art + "box_front");
}

GameObject& CatGroup(Scene& s, GameObject& street, Stage6Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-390, -280});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", {208, 240}).gameObject;
    // The kitten joins its mother on a clear: from the left box to her side.
    ctrl.cat = Kit::Picture(s, "cat", &group, {352, 140}, "kit/cats/kitten_happy", {150, 173}).gameObject;
    ctrl.cat->SetActive(false);
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {40, 165}, "kit/props/surprise").gameObject;
    GameObject* question = Kit::Picture(s, "question", &group, {40, 165}, "kit/props/question").gameObject;
    surprise->SetActive(false);
    question->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    anim->OnTrue("OK")
        .Hide(0.0, ctrl.character[kitten])
        .Show(0.0, ctrl.cat)
        .MoveTo(0.0, ctrl.cat, {150, -40}, 0.6)
        .SpriteSwap(0.3, mother, "kit/cats/mike_happy");
    for (int i = 0; i < 7; ++i) {
        if (i == kitten) continue;
        Clip& fail = anim->OnTrue("Fail" + std::to_string(i));
        if (i == 0 || i == 1 || i == 3 || i == 4) {
            // A grown cat poked: it turns angry and the mother shrinks back.
            fail.Show(0.0, surprise).MoveBy(1.0, g, {-60, 0}, 0.2);
        } else {
            // Someone else's kitten: it ducks into its box and is gone.
            fail.MoveBy(0.0, ctrl.character[i], {0, -120}, 0.8).Show(1.0, question);
        }
    }
    return group;
}

void BuildStage6(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage6Manager>();
    Stage6Manager* c = &ctrl;

    PopUps(s, street, ctrl);
    ctrl.parentCat = &CatGroup(s, street, ctrl);

    GameObject& ui = b.UiLayer();
    Button& start = Kit::PictureButton(s, "button", &ui, {0, -480}, {360, 140}, "UI/kit/button", "onTapButton",
                                       [c] { c->onTapButton(); }, "START", 56);
    if (Text* caption = CaptionOf(start)) Localize(*caption, "スタート", "START");
    ctrl.button = start.gameObject;
    b.StartCaption(ctrl, {0, 300});
    Localize(*ctrl.startText, "スタート！", "START！");
    ctrl.catClear = Kit::Picture(s, "catClear", &ui, {0, 200}, art + "cat_clear").gameObject;
}

StageEntry entry(6, BuildStage6);
}  // namespace
