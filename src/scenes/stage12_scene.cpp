// Stage 12: two rooms. The centre room is the cats' corner: the calico mother by the
// kitten's empty dish, the kitten's ears above a planter, and a dog in front of its kennel
// sitting on a fish, its own dish beside it. The right room is the shop street: the
// padlocked butcher's, the greengrocer's and a small tree in a pot with the key behind it.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage12.h"

namespace {
const std::string art = "image/Stages/stage12/";
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 shopSize{414, 468};
constexpr Vec2 dishOK{-215, -440};
constexpr Vec2 kittenHidden{-20, -335};
const Vec3 kittenAtDish{-170, -335, 0};

// The mother waits by the dish, facing the planter the kitten hides behind.
GameObject& CatGroup(Scene& s, GameObject& room, Stage12Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &room, {-410, -320});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {70, 165}, "kit/props/surprise").gameObject;
    GameObject* question = Kit::Picture(s, "question", &group, {70, 165}, "kit/props/question").gameObject;
    surprise->SetActive(false);
    question->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* kitten = ctrl.cat;
    // The fish: she is delighted the moment it lands.
    anim->OnTrue("OK").SpriteSwap(0.5, mother, "kit/cats/mike_happy").Hop(0.5, mother, 36);
    // A peach or a tomato: she wonders, and is cross once the kitten has run off.
    for (const char* param : {"Fail1", "Fail2"})
        anim->OnTrue(param)
            .Show(0.6, question)
            .Hide(2.4, question)
            .SpriteSwap(2.4, mother, "kit/cats/mike_angry");
    // The dog touched: she startles, and when it barks she jumps back and the kitten ducks.
    anim->OnTrue("Fail4")
        .Show(0.0, surprise)
        .SpriteSwap(1.0, mother, "kit/cats/mike_angry")
        .MoveBy(1.0, mother, {-50, 0}, 0.2)
        .Hop(1.0, mother, 30)
        .MoveBy(1.0, kitten, {0, -40}, 0.2);
    return group;
}

// The kitten comes out from behind the planter to look at what is on its dish.
void KittenClips(GameObject* k) {
    Animator* anim = k->AddComponent<Animator>();
    anim->OnTrue("OK")
        .MoveTo(0.0, k, kittenAtDish, 0.5)
        .SpriteSwap(0.5, k, "kit/cats/kitten_happy_left")
        .Hop(0.6, k, 30);
    anim->OnTrue("Fail")
        .MoveTo(0.0, k, kittenAtDish, 0.4)
        .SpriteSwap(0.45, k, "kit/cats/kitten_angry_left")
        .MoveBy(1.0, k, {-800, 0}, 0.6);
}

// Given a bone the dog goes over to its dish and gnaws; touched it barks.
void DogClips(GameObject* d) {
    Animator* anim = d->AddComponent<Animator>();
    anim->OnTrue("Dog").MoveBy(0.0, d, {120, 0}, 0.3).SpriteSwap(0.3, d, art + "dog_eat");
    anim->OnTrue("Fail").SpriteSwap(0.0, d, art + "dog_bark").Hop(0.0, d, 30).Hop(0.4, d, 30);
}

void CatsCorner(StageSceneBuilder& b, Stage12Manager& ctrl) {
    Scene& s = b.scene;
    Stage12Manager* c = &ctrl;
    GameObject& room = b.CentreRoom(art + "street_centre");

    Kit::Picture(s, "kennel", &room, {360, -150}, art + "kennel");
    b.Pickup("Sakana", Item::object5, room, {170, -440}, "kit/items/fish");
    ctrl.dog = Kit::Picture(s, "dog", &room, {255, -330}, art + "dog_normal").gameObject;
    DogClips(ctrl.dog);
    // The dog and the fish under it: reaching for the fish is touching the dog.
    ctrl.dogButton = Kit::TapArea(s, "dogButton", &room, {230, -335}, {300, 250}, "OnTapDog", [c] { c->OnTapDog(); })
                         .gameObject;
    GameObject& dogDish = b.DropTarget<SaraDog>(room, {415, -455}, {180, 80}, art + "dog_dish");
    ctrl.bone = Kit::Picture(s, "bone", &dogDish, {0, 18}, art + "bone", {110, 56}).gameObject;

    ctrl.cat = Kit::Picture(s, "cat", &room, kittenHidden, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    KittenClips(ctrl.cat);
    ctrl.parentCat = &CatGroup(s, room, ctrl);
    Kit::Picture(s, "planter", &room, {-20, -370}, art + "crate");
    GameObject& dish = b.DropTarget<SaraOK>(room, dishOK, {240, 110}, "kit/props/dish_empty");
    ctrl.foods[0] = Kit::Picture(s, "foods[0]", &dish, {0, 30}, art + "peach", {80, 80}).gameObject;
    ctrl.foods[1] = Kit::Picture(s, "foods[1]", &dish, {0, 30}, art + "tomato", {80, 80}).gameObject;
    ctrl.foods[2] = Kit::Picture(s, "foods[2]", &dish, {0, 24}, "kit/items/fish", {140, 70}).gameObject;
}

void ShopStreet(StageSceneBuilder& b, Stage12Manager& ctrl) {
    Scene& s = b.scene;
    Stage12Manager* c = &ctrl;
    GameObject& room = b.RightRoom(art + "street_right");

    // The butcher's: the key opens its shutter; the bone lies on the counter inside.
    ctrl.storeNikuClose = Kit::Picture(s, "storeNikuClose", &room, {-250, 44}, art + "niku_closed", shopSize).gameObject;
    b.DropTarget<Store>(*ctrl.storeNikuClose, {0, -70}, {340, 300});
    ctrl.storeNikuOpen = Kit::Picture(s, "storeNikuOpen", &room, {-250, 44}, art + "niku_open", shopSize).gameObject;
    b.Pickup("Bone", Item::object2, *ctrl.storeNikuOpen, {-60, -108}, art + "bone").gameObject->size = {130, 66};

    // The greengrocer's opens at a tap: a peach and a tomato on its counter.
    ctrl.storeYasaiClose = Kit::PictureButton(s, "storeYasaiClose", &room, {250, 44}, shopSize, art + "yasai_closed",
                                              "OnTapYasaiStore", [c] { c->OnTapYasaiStore(); })
                               .gameObject;
    ctrl.storeYasaiOpen = Kit::Picture(s, "storeYasaiOpen", &room, {250, 44}, art + "yasai_open", shopSize).gameObject;
    b.Pickup("Momo", Item::object3, *ctrl.storeYasaiOpen, {-80, -112}, art + "peach").gameObject->size = {80, 80};
    b.Pickup("Tomato", Item::object4, *ctrl.storeYasaiOpen, {20, -112}, art + "tomato").gameObject->size = {80, 80};

    // The key lies behind the pot of the small tree.
    b.Pickup("Key", Item::object1, room, {-10, -445}, "kit/items/key").gameObject->size = {130, 65};
    ctrl.tree = Kit::PictureButton(s, "tree", &room, {0, -320}, {200, 340}, art + "small_tree", "OntapTree",
                                   [c] { c->OntapTree(); })
                    .gameObject;
}

void BuildStage12(StageSceneBuilder& b) {
    auto& ctrl = b.Controller<Stage12Manager>();
    CatsCorner(b, ctrl);
    ShopStreet(b, ctrl);

    b.Icon<Key>("Key", IconManager::Icon::Icon1, "kit/items/key")
        .Uses({{&Store::correct, Call(&Stage12Manager::AttchKeyToStore)}});
    b.Icon<Bone>("Bone", IconManager::Icon::Icon2, art + "bone")
        .Uses({{&SaraDog::bone, Call(&Stage12Manager::AttchBoneToSaraD)}});
    const ReleaseRules wrongFood = {
        {&SaraOK::momo, Call(&Stage12Manager::AttchMomoToSara)},
        {&SaraOK::tomato, Call(&Stage12Manager::AttchtomatoToSara)},
    };
    b.Icon<FoodsNG>("Momo", IconManager::Icon::Icon3, art + "peach").Uses(wrongFood);
    b.Icon<FoodsNG>("Tomato", IconManager::Icon::Icon4, art + "tomato").Uses(wrongFood);
    b.Icon<Sakana>("Sakana", IconManager::Icon::Icon5, "kit/items/fish")
        .Uses({{&SaraOK::correct, Start(&Stage12Manager::OK)}});

    ctrl.catClear = Kit::Picture(b.scene, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(12, BuildStage12);
}  // namespace
