// Stage 15: a slot machine in front of the game centre, a liquor shop next door. The
// 100-yen coin lies by the shop's crates; the kitten hides behind them, only its ears
// showing; its mother sits by the dish. A payout lands in the machine's tray.
#include <functional>
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage15.h"

namespace {
const std::string art = "image/Stages/stage15/";

// The machine's centre; the reels, buttons, slot and tray are placed from it.
constexpr Vec2 machineAt{-250, -20};
constexpr Vec2 machineSize{480, 840};
constexpr float reelX[3] = {-126, 0, 126};  // from the machine's centre
constexpr float reelY = 135;
constexpr float buttonY = -60;
constexpr Vec2 slotAt{-365, -215};
constexpr Vec2 trayAt{-250, -331};
constexpr Vec2 dishAt{200, -445};
constexpr Vec2 kittenAt{430, -235};

struct Symbol {
    const char* sprite;
    Vec2 size;
};
const Symbol sake{"sake", {74, 122}};
const Symbol beer{"beer", {100, 115}};
const Symbol water{"water", {84, 122}};
// Each reel's drinks in symbol-index order.
const Symbol* const reels[3][3] = {
    {&sake, &water, &beer},
    {&sake, &beer, &water},
    {&beer, &water, &sake},
};

void Machine(Scene& s, GameObject& street, StageSceneBuilder& b, Stage15Manager& ctrl) {
    Stage15Manager* c = &ctrl;
    Kit::Picture(s, "machine", &street, machineAt, art + "machine", machineSize);
    ctrl.slotte_off = Kit::Picture(s, "slotte_off", &street, machineAt, art + "machine_off", machineSize).gameObject;
    // The stop buttons are part of the lit machine, so they only take taps once it is on.
    ctrl.slotte_on = Kit::Picture(s, "slotte_on", &street, machineAt, art + "machine_on", machineSize).gameObject;
    const std::function<void()> stops[3] = {[c] { c->OnTapButton1(1); }, [c] { c->OnTapButton2(2); },
                                            [c] { c->OnTapButton3(3); }};
    for (int r = 0; r < 3; ++r) {
        std::string n = std::to_string(r + 1);
        Kit::PictureButton(s, "stopButton" + n, ctrl.slotte_on, {reelX[r], buttonY}, {90, 92}, art + "stop_button",
                           "OnTapButton" + n + "(" + n + ")", stops[r]);
    }
    std::array<GameObject*, 3>* arrays[3] = {&ctrl.slotte1, &ctrl.slotte2, &ctrl.slotte3};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i) {
            const Symbol& sym = *reels[r][i];
            Vec2 at{machineAt.x + reelX[r], machineAt.y + reelY};
            (*arrays[r])[i] = Kit::Picture(s, "slotte" + std::to_string(r + 1) + "[" + std::to_string(i) + "]",
                                           &street, at, art + sym.sprite, sym.size)
                                  .gameObject;
        }
    b.DropTarget<Slotte>(street, slotAt, {200, 150});

    ctrl.hole = Kit::Picture(s, "hole", &street, trayAt, art + "hole").gameObject;
    // The paid-out drink stands in the tray until it is picked up.
    const Symbol* paid[3] = {&sake, &beer, &water};
    const char* tags[3] = {"Sake", "Beer", "Water"};
    const Item items[3] = {Item::object2, Item::object3, Item::object4};
    for (int k = 0; k < 3; ++k) {
        GameObject* o = b.Pickup(tags[k], items[k], street, {trayAt.x, trayAt.y + 4}, art + paid[k]->sprite).gameObject;
        o->size = {paid[k]->size.x * 0.84f, paid[k]->size.y * 0.84f};
        ctrl.Items[k] = o;
    }
    // The black cat crouches in the opening until "Fail1" brings it out.
    ctrl.catBlack = Kit::Picture(s, "catBlack", &street, {trayAt.x, trayAt.y + 10}, "kit/cats/kuro_normal",
                                 {190, 219}).gameObject;
    ctrl.catBlack->localScale = {0.4f, 0.4f, 1};
}

// The calico mother by the dish. Water: she leans in, then is delighted when her kitten
// comes. A losing spin: a "!" and she backs away from the black cat. Beer or sake: she
// leans in, then turns cross as the kitten refuses it.
GameObject& CatGroup(Scene& s, GameObject& street, Stage15Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {40, -300});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", {190, 219}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {60, 160}, "kit/props/surprise").gameObject;
    GameObject* question = Kit::Picture(s, "question", &group, {60, 160}, "kit/props/question").gameObject;
    surprise->SetActive(false);
    question->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* black = ctrl.catBlack;
    anim->OnTrue("OK")
        .MoveBy(0.0, mother, {40, -10}, 0.3)
        .MoveBy(0.5, mother, {-40, 10}, 0.3)
        .SpriteSwap(1.6, mother, "kit/cats/mike_happy")
        .MoveBy(1.6, mother, {0, 36}, 0.15)
        .MoveBy(1.75, mother, {0, -36}, 0.15);
    anim->OnTrue("Fail1")
        .ScaleTo(0.0, black, {1, 1, 1}, 0.3)
        .MoveTo(0.0, black, {-130, -300, 0}, 0.3)
        .Show(0.2, surprise)
        .MoveBy(0.3, g, {70, 0}, 0.2);
    for (const char* fail : {"Fail2", "Fail3"}) {
        GameObject* mark = fail[4] == '2' ? question : surprise;
        anim->OnTrue(fail)
            .MoveBy(0.0, mother, {40, -10}, 0.3)
            .MoveBy(0.5, mother, {-40, 10}, 0.3)
            .Show(1.6, mark)
            .SpriteSwap(2.0, mother, "kit/cats/mike_angry");
    }
    return group;
}

// The kitten behind the crates: to water it hops over and drinks; beer or sake it sniffs,
// turns cross and runs off.
GameObject& Kitten(Scene& s, GameObject& street) {
    GameObject& kitten =
        *Kit::Picture(s, "cat", &street, kittenAt, "kit/cats/kitten_normal_left", {150, 173}).gameObject;
    GameObject* k = &kitten;
    Animator* anim = kitten.AddComponent<Animator>();
    anim->OnTrue("OK")
        .MoveTo(0.0, k, {430, -110, 0}, 0.25)
        .MoveTo(0.25, k, {262, -358, 0}, 0.45)
        .SpriteSwap(0.7, k, "kit/cats/kitten_happy_left")
        .MoveBy(1.0, k, {0, 30}, 0.15)
        .MoveBy(1.15, k, {0, -30}, 0.15);
    anim->OnTrue("Fail")
        .MoveTo(0.0, k, {430, -110, 0}, 0.25)
        .MoveTo(0.25, k, {262, -358, 0}, 0.45)
        .SpriteSwap(0.8, k, "kit/cats/kitten_angry_left")
        .SpriteSwap(1.3, k, "kit/cats/kitten_angry")
        .MoveBy(1.3, k, {700, 0}, 0.5);
    return kitten;
}

void BuildStage15(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage15Manager>();

    Machine(s, street, b, ctrl);
    ctrl.cat = &Kitten(s, street);
    Kit::Picture(s, "crates", &street, {430, -320}, art + "crates");
    b.Pickup("En100", Item::object1, street, {480, -485}, art + "coin100").gameObject->size = {70, 70};
    ctrl.parentCat = &CatGroup(s, street, ctrl);

    b.DropTarget<SaraOK>(street, dishAt, {240, 110}, "kit/props/dish_empty");
    const char* dishes[3] = {"dish_sake", "dish_beer", nullptr};
    for (int k = 0; k < 3; ++k) {
        std::string sprite = dishes[k] ? art + dishes[k] : "kit/props/dish_water";
        ctrl.things[k] = Kit::Picture(s, "things[" + std::to_string(k) + "]", &street, dishAt, sprite, {240, 110})
                             .gameObject;
    }

    b.Icon<En100>("En100", IconManager::Icon::Icon1, art + "coin100")
        .Uses({{&Slotte::en100, Call(&Stage15Manager::AttachEnToSlotte)}});
    const ReleaseRules drinkRows = {
        {&SaraOK::beer, Start(&Stage15Manager::Fail2)},
        {&SaraOK::sake, Start(&Stage15Manager::Fail3)},
        {&SaraOK::water, Start(&Stage15Manager::OK)},
    };
    b.Icon<Nomimono>("Sake", IconManager::Icon::Icon2, art + "sake").Uses(drinkRows);
    b.Icon<Nomimono>("Beer", IconManager::Icon::Icon3, art + "beer").Uses(drinkRows);
    b.Icon<Nomimono>("Water", IconManager::Icon::Icon4, art + "water").Uses(drinkRows);

    b.StartCaption(ctrl, {0, 560});
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "cat_clear").gameObject;
}

StageEntry entry(15, BuildStage15);
}  // namespace
