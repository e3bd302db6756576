// Stage 7: a telephone booth and a closed grocer's. The kitten hides in the dark shop;
// a call from the booth rings the shop's telephone and brings it to the window, and then
// the key on the shop door finds it.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage07.h"

namespace {
const std::string art = "image/Stages/stage07/";
constexpr Vec2 phonePos{-320, 110};
constexpr Vec2 doorPos{355, -15};
constexpr Vec2 doorSize{210, 360};
constexpr Vec2 kittenSize{150, 173};

// The calico mother and a sibling wait in front of the shop, watching the door.
GameObject& CatGroup(Scene& s, GameObject& street, Stage7Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {60, -330});
    GameObject* sibling = Kit::Picture(s, "sibling", &group, {-80, -30}, "kit/cats/mike2_normal", {140, 162}).gameObject;
    GameObject* mother = Kit::Picture(s, "mother", &group, {60, 20}, "kit/cats/mike_normal", {208, 240}).gameObject;
    // The kitten that comes out of the open door (the one in the window goes at once).
    GameObject* out = Kit::Picture(s, "kittenOut", &group, {295, 200}, "kit/cats/kitten_happy_left", kittenSize).gameObject;
    out->SetActive(false);
    GameObject* question = Kit::Picture(s, "question", &group, {190, 200}, "kit/props/question").gameObject;
    question->SetActive(false);
    GameObject* tail = Kit::Picture(s, "tail", &group, {270, 250}, art + "tail", {120, 64}).gameObject;
    tail->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* kitten = ctrl.cat;
    // The call brought the kitten to the front: it runs out to its mother.
    anim->OnTrue("OK")
        .Hide(0.0, kitten)
        .Show(0.1, out)
        .MoveBy(0.1, out, {-10, -170}, 0.4)
        .SpriteSwap(0.3, mother, "kit/cats/mike_happy")
        .MoveBy(0.5, out, {-80, -30}, 0.5)
        .Hop(1.0, mother, 36)
        .SpriteSwap(0.8, sibling, "kit/cats/mike2_happy");
    // Nobody called: the door startles the kitten deep in the shop and it slips out the back.
    anim->OnTrue("Fail")
        .MoveBy(0.0, mother, {110, 20}, 0.5)
        .Show(0.6, question)
        .Show(0.9, tail)
        .MoveBy(0.9, tail, {60, 20}, 0.4)
        .Hide(1.3, tail)
        .Hide(1.4, question)
        .SpriteSwap(1.4, mother, "kit/cats/mike_angry")
        .SpriteSwap(1.6, sibling, "kit/cats/mike2_angry");
    return group;
}

void BuildStage7(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage7Manager>();

    // The telephone on its shelf in the booth; the coin goes into it.
    ctrl.denwaOff = Kit::Picture(s, "denwaOff", &street, phonePos, art + "phone_off").gameObject;
    ctrl.denwaOn = Kit::Picture(s, "denwaOn", &street, phonePos, art + "phone_on").gameObject;
    ctrl.denwaOn->SetActive(false);
    b.DropTarget<Denwa>(street, phonePos, {180, 280});

    // The shop window: the kitten comes to it when the telephone inside rings.
    ctrl.cat = Kit::Picture(s, "cat", &street, {15, 40}, "kit/cats/kitten_normal", kittenSize).gameObject;
    ctrl.cat->SetActive(false);
    Kit::Picture(s, "shopWindow", &street, {60, 65}, art + "window");
    ctrl.sound = Kit::Picture(s, "sound", &street, {118, 80}, art + "ring").gameObject;
    ctrl.sound->SetActive(false);

    // The door: closed, or open on the dark shop.
    ctrl.storeOpen = Kit::Picture(s, "storeOpen", &street, doorPos, art + "door_open").gameObject;
    ctrl.storeOpen->SetActive(false);
    ctrl.storeClose = Kit::Picture(s, "storeClose", &street, doorPos, art + "door_closed").gameObject;
    b.DropTarget<Store>(street, doorPos, doorSize);

    ctrl.parentCat = &CatGroup(s, street, ctrl);

    // The coin in the gutter by the booth, the key beside the planter at the door.
    b.Pickup("En10", Item::object1, street, {-150, -440}, "kit/items/coin").gameObject->size = {70, 70};
    b.Pickup("Key", Item::object2, street, {440, -330}, "kit/items/key").gameObject->size = {120, 60};
    b.Icon<En10>("En10", IconManager::Icon::Icon1, "kit/items/coin")
        .Uses({{&Denwa::correct, Call(&Stage7Manager::AttchEnToDenwa)}});
    b.Icon<Key>("Key", IconManager::Icon::Icon2, "kit/items/key")
        .Uses({{&Store::correct, Call(&Stage7Manager::AttchKeyToStore)}});

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
    ctrl.catClear->SetActive(false);
}

StageEntry entry(7, BuildStage7);
}  // namespace
