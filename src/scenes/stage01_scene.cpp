// Stage 1: a vacant lot with three concrete pipes stacked against the block wall. The
// kitten hides in the bottom right pipe (the tip of its tail shows); foxtail grass, the
// cat teaser, grows at the foot of the wall.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/how_to_play_window.h"
#include "scenes/stage_builder.h"
#include "stages/stage01.h"

namespace {
const std::string art = "image/Stages/stage01/";
constexpr Vec2 pipeMouth{90, -260};

// The white cat on the pile and the black cat beside it; the teaser is waved at the pipe.
GameObject& CatGroup(Scene& s, GameObject& street) {
    GameObject& group = Kit::Node(s, "parentCat", &street);
    GameObject* siro = Kit::Picture(s, "siro", &group, {-40, 200}, "kit/cats/siro_normal", {182, 210}).gameObject;
    GameObject* kuro = Kit::Picture(s, "kuro", &group, {340, -300}, "kit/cats/kuro_normal_left", {208, 240}).gameObject;
    GameObject* tail = Kit::Picture(s, "tail", &group, {150, -320}, art + "tail").gameObject;
    GameObject* teaser = Kit::Picture(s, "teaser", &group, {168, -324}, art + "teaser_left").gameObject;
    teaser->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    Clip& ok = anim->OnTrue("OK");
    ok.Show(0.0, teaser);
    for (int k = 0; k < 6; ++k) ok.MoveBy(0.25 * k, teaser, {k % 2 ? 30.f : -30.f, k % 2 ? -12.f : 12.f}, 0.2);
    ok.SpriteSwap(0.2, siro, "kit/cats/siro_happy")
        .SpriteSwap(0.2, kuro, "kit/cats/kuro_happy_left")
        .Hop(0.3, kuro, 40)
        .Hide(1.5, tail);
    return group;
}

// The kitten: small in the pipe's mouth, it comes out to the front and hops.
GameObject& Kitten(Scene& s, GameObject& street) {
    GameObject& cat = *Kit::Picture(s, "cat", &street, pipeMouth, "kit/cats/kitten_normal", {188, 216}).gameObject;
    cat.localScale = {0.3f, 0.3f, 1};
    Animator* anim = cat.AddComponent<Animator>();
    anim->OnTrue("OK")
        .ScaleTo(0.0, &cat, {1, 1, 1}, 0.6)
        .MoveTo(0.0, &cat, {110, -400}, 0.6)
        .SpriteSwap(0.6, &cat, "kit/cats/kitten_happy")
        .Hop(0.65, &cat, 50);
    cat.SetActive(false);
    return cat;
}

void HowToPlay(Scene& s, Stage1Manager& ctrl) {
    Stage1Manager* c = &ctrl;
    HowToPlayWindow w = BuildHowToPlayWindow(s, [c] { c->CloseHow(); });
    ctrl.howToplaypanel = w.howToplaypanel;
    ctrl.howToplay = w.howToplay;
    ctrl.chutorial = w.chutorial;
    ctrl.asobikataText = w.heading;
    w.heading->gameObject->name = "asobikataText";
    ctrl.text1 = w.line[0];
    ctrl.text2 = w.line[1];
    ctrl.text3 = w.line[2];

    // Tap: a finger on the foxtail. Drag: the teaser from a box slot into a pipe. Catch: the kitten.
    Kit::Picture(s, "demoFoxtail", w.picture[0], {-20, -10}, art + "foxtail", {120, 170});
    GameObject* hand = Kit::Picture(s, "demoHand", w.picture[0], {40, -40}, art + "hand", {90, 112}).gameObject;
    Kit::Picture(s, "demoSlot", w.picture[1], {-55, -45}, "UI/kit/itembox_slot", {100, 100});
    Kit::Picture(s, "demoPipe", w.picture[1], {40, 35}, art + "pipe", {100, 100});
    GameObject* item = Kit::Picture(s, "demoTeaser", w.picture[1], {-55, -45}, "kit/items/teaser", {90, 63}).gameObject;
    GameObject* kitten = Kit::Picture(s, "demoKitten", w.picture[2], {0, 0}, "kit/cats/kitten_happy", {150, 173}).gameObject;
    w.anim->OnTrue("HowToPlay")
        .ScaleTo(0.0, hand, {0.85f, 0.85f, 1}, 0.2)
        .ScaleTo(0.3, hand, {1, 1, 1}, 0.2)
        .MoveTo(0.0, item, {-55, -45}, 0.05)
        .MoveTo(0.3, item, {40, 35}, 0.8)
        .Hop(1.2, kitten, 30)
        .Length(1.8)
        .Loop();
}

void BuildStage1(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage1Manager>();

    b.Pickup("Nekojarasi", Item::object1, street, {-400, -150}, art + "foxtail");
    Kit::Picture(s, "pipeLeft", &street, {-170, -260}, art + "pipe");
    Kit::Picture(s, "pipeTop", &street, {-40, -35}, art + "pipe");
    Kit::Picture(s, "pipeRight", &street, pipeMouth, art + "pipe");
    b.DropTarget<Dokan>(street, pipeMouth, {200, 200});  // the mouth of the kitten's pipe
    ctrl.parentCat = &CatGroup(s, street);
    ctrl.cat = &Kitten(s, street);

    b.Icon<Nekojarasi>("Nekojarasi", IconManager::Icon::Icon1, "kit/items/teaser")
        .Uses({{&Dokan::correct, Call(&Stage1Manager::AttachNekojarasiToDenchu)}});

    ctrl.clearCat = Kit::Picture(s, "clearCat", &b.UiLayer(), {0, 200}, art + "found").gameObject;
    HowToPlay(s, ctrl);
}

StageEntry entry(1, BuildStage1);
}  // namespace
