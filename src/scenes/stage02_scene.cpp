// Stage 2: a bait stand in the alley by the fishmonger's. Each of its two dishes has a
// name plate: the black cat's face on the left, the kitten's tabby face on the right. The
// fish lies on the cooler box; the kitten's ears show above the planter.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage02.h"

namespace {
const std::string art = "image/Stages/stage02/";
constexpr Vec2 dishNG{-220, -170};
constexpr Vec2 dishOK{220, -170};
constexpr Vec2 catSize{195, 225};

// The calico mother behind the kitten's dish and the black cat behind his own. On the
// right dish the mother is delighted; on the wrong one the black cat is, and she is cross.
GameObject& CatGroup(Scene& s, GameObject& street) {
    GameObject& group = Kit::Node(s, "parentCat", &street);
    GameObject* kuro = Kit::Picture(s, "kuro", &group, {-230, -70}, "kit/cats/kuro_normal", catSize).gameObject;
    GameObject* mike = Kit::Picture(s, "mike", &group, {230, -70}, "kit/cats/mike_normal_left", catSize).gameObject;

    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK")
        .SpriteSwap(0.0, mike, "kit/cats/mike_happy_left")
        .Hop(0.0, mike, 36)
        .SpriteSwap(1.6, kuro, "kit/cats/kuro_happy");
    anim->OnTrue("Fail")
        .SpriteSwap(0.0, kuro, "kit/cats/kuro_happy")
        .Hop(0.0, kuro, 36)
        .SpriteSwap(0.6, mike, "kit/cats/mike_angry_left");
    return group;
}

// The kitten behind the planter: to its own dish it trots over happily; seeing the fish
// go to the black cat it turns cross and runs off.
GameObject& Kitten(Scene& s, GameObject& street) {
    GameObject& kitten = *Kit::Picture(s, "catCh", &street, {400, -390}, "kit/cats/kitten_normal_left").gameObject;
    GameObject* k = &kitten;
    Animator* anim = kitten.AddComponent<Animator>();
    anim->OnTrue("OK")
        .MoveTo(0.0, k, {400, -260}, 0.3)
        .MoveTo(0.3, k, {330, -250}, 0.5)
        .SpriteSwap(0.8, k, "kit/cats/kitten_happy_left")
        .Hop(0.85, k, 40);
    anim->OnTrue("Fail")
        .MoveTo(0.0, k, {400, -300}, 0.25)
        .SpriteSwap(0.25, k, "kit/cats/kitten_angry_left")
        .SpriteSwap(0.9, k, "kit/cats/kitten_angry")
        .MoveBy(0.9, k, {700, 0}, 0.5);
    return kitten;
}

void BuildStage2(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage2Manager>();

    Kit::Picture(s, "cooler", &street, {-390, -380}, art + "cooler");
    b.Pickup("Sakana", Item::object1, street, {-390, -275}, "kit/items/fish").gameObject->size = {175, 88};
    ctrl.parentCat = &CatGroup(s, street);
    Kit::Picture(s, "stand", &street, {0, -270}, art + "stand");
    b.DropTarget<SaraNG>(street, dishNG, {240, 110}, "kit/props/dish_empty");
    b.DropTarget<SaraOK>(street, dishOK, {240, 110}, "kit/props/dish_empty");
    ctrl.food_fail = Kit::Picture(s, "food_fail", &street, dishNG, "kit/props/dish_fish").gameObject;
    ctrl.food_ok = Kit::Picture(s, "food_ok", &street, dishOK, "kit/props/dish_fish").gameObject;
    ctrl.catCh = &Kitten(s, street);
    Kit::Picture(s, "planter", &street, {400, -420}, art + "planter");

    b.Icon<Sakana>("Sakana", IconManager::Icon::Icon1, "kit/items/fish")
        .Uses({
            {&SaraOK::correct, Call(&Stage2Manager::AttachFishtoOK)},
            {&SaraNG::uncorrect, Call(&Stage2Manager::AttachFishtoFail)},
        });

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(2, BuildStage2);
}  // namespace
