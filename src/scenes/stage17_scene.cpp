// Stage 17: a crossing by the post office. The letters of the office's POST sign come off
// one by one; on the road, in front of the crossing, is an empty marking where a word
// belongs. A car waits on the right. The calico mother looks for her kitten from the near
// pavement; the kitten, behind the post box across the road, comes out to cross at START.
// A letter lies at the foot of the planter: the post box takes it.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage17.h"

namespace {
const std::string art = "image/Stages/stage17/";
constexpr Vec2 markingAt{-50, -200};

// The post box swallows the letter with a little hop.
GameObject& PostBox(Scene& s, StageSceneBuilder& b, GameObject& street) {
    GameObject& box = b.DropTarget<Post>(street, {-140, 150}, {170, 323}, art + "postbox");
    GameObject* letter = Kit::Picture(s, "postLetter", &box, {0, 90}, art + "post_letter").gameObject;
    GameObject* heart = Kit::Picture(s, "heart", &box, {0, 210}, art + "heart").gameObject;
    letter->SetActive(false);
    heart->SetActive(false);
    Animator* anim = box.AddComponent<Animator>();
    anim->OnTrue("Post")
        .Show(0.0, letter)
        .ScaleTo(0.0, letter, {0.5f, 0.2f, 1}, 0.3)
        .Hide(0.3, letter)
        .Hop(0.3, &box, 20, 0.12)
        .Show(0.4, heart)
        .MoveBy(0.4, heart, {0, 50}, 0.7)
        .Hide(1.2, heart);
    return box;
}

// The crossing kitten beside the post box, and its mother across the road.
GameObject& Crossing(Scene& s, GameObject& street, Stage17Manager& ctrl, GameObject& mother) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-300, 75});
    ctrl.cat = Kit::Picture(s, "cat", &group, {0, 0}, "kit/cats/kitten_normal_left", {150, 173}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-10, 150}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);
    GameObject* question = mother.FindChild("question");
    GameObject* speed = ctrl.car->FindChild("speedLines");

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.cat;
    GameObject* m = &mother;
    // The car stops at STOP and the kitten crosses to its mother.
    anim->OnTrue("OK")
        .Hide(0.0, question)
        .MoveBy(0.0, g, {0, -170}, 0.5)
        .MoveBy(0.6, g, {0, -300}, 0.9)
        .SpriteSwap(1.2, m, "kit/cats/mike_happy")
        .SpriteSwap(1.3, kitten, "kit/cats/kitten_happy_left")
        .Hop(1.35, g, 40);
    // The car drives on: the kitten jumps back onto the kerb.
    anim->OnTrue("Fail")
        .Hide(0.0, question)
        .MoveBy(0.0, g, {0, -120}, 0.3)
        .Show(0.2, speed)
        .Show(0.35, surprise)
        .MoveBy(0.4, g, {0, 150}, 0.2)
        .SpriteSwap(0.5, kitten, "kit/cats/kitten_angry_left")
        .Hide(0.75, speed)
        .SpriteSwap(0.8, m, "kit/cats/mike_angry");
    return group;
}

void BuildStage17(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage17Manager>();
    Stage17Manager* c = &ctrl;

    // The sign reads P O S T; each letter is a pick-up.
    b.Pickup("P", Item::object4, street, {95, 470}, art + "tile_P").gameObject->size = {100, 100};
    b.Pickup("O", Item::object3, street, {205, 470}, art + "tile_O").gameObject->size = {100, 100};
    b.Pickup("S", Item::object1, street, {315, 470}, art + "tile_S").gameObject->size = {100, 100};
    b.Pickup("T", Item::object2, street, {425, 470}, art + "tile_T").gameObject->size = {100, 100};

    ctrl.post = &PostBox(s, b, street);

    GameObject& marking = b.DropTarget<Hyousiki>(street, markingAt, {250, 150}, art + "marking");
    const char* letters = "STOP";
    for (int i = 0; i < 4; ++i)
        ctrl.mojis[i] = Kit::Picture(s, "mojis[" + std::to_string(i) + "]", &marking, {(i - 1.5f) * 58, 0},
                                     art + "road_" + letters[i], {60, 96})
                            .gameObject;

    // The car waits right of the crossing: 200 units brings its nose to the marking, 500
    // into the crossing.
    ctrl.car = Kit::Picture(s, "car", &street, {520, -190}, art + "car").gameObject;
    Kit::Picture(s, "speedLines", ctrl.car, {300, 20}, art + "speed_lines").gameObject->SetActive(false);

    GameObject& mother = *Kit::Picture(s, "mother", &street, {-440, -440}, "kit/cats/mike_normal", {187, 216}).gameObject;
    Kit::Picture(s, "question", &mother, {70, 130}, "kit/props/question", {84, 105});
    ctrl.parentCat = &Crossing(s, street, ctrl, mother);

    ctrl.tegami = b.Pickup("Tegami", Item::object5, street, {-50, -500}, "kit/items/letter").gameObject;
    ctrl.tegami->size = {120, 83};

    const ReleaseRules toMarking = {
        {&Hyousiki::s, Call(&Stage17Manager::AttachStohyousiki)},
        {&Hyousiki::t, Call(&Stage17Manager::AttachTtohyousiki)},
        {&Hyousiki::o, Call(&Stage17Manager::AttachOtohyousiki)},
        {&Hyousiki::p, Call(&Stage17Manager::AttachPtohyousiki)},
    };
    const char* tags[] = {"S", "T", "O", "P"};
    for (int i = 0; i < 4; ++i)
        b.Icon<Mojis>(tags[i], static_cast<IconManager::Icon>(i), art + "tile_" + tags[i])
            .Uses(toMarking)
            .FreezeWhile(Stage17Manager::startgame);
    b.Icon<Tegami>("Tegami", IconManager::Icon::Icon5, "kit/items/letter")
        .Uses({{&Post::tegami, Call(&Stage17Manager::AttachTegamiToPost)}});

    b.StartButton(ctrl, {300, -455}, {0, 700}, "OnTapCat", [c] { c->OnTapCat(); });
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "cat_clear").gameObject;
}

StageEntry entry(17, BuildStage17);
}  // namespace
