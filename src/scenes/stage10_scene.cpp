// Stage 10: the fishmonger's is shut, and the black cat sits in front of it waiting for
// the fish. Two dishes stand on the pavement, the black cat's face on the left one and the
// kitten's on the right. A pouch of catnip sits on the block wall under its paper sign;
// the calico mother sits on the wall and the kitten's ears show above the planter.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage10.h"

namespace {
const std::string art = "image/Stages/stage10/";
constexpr Vec2 storeAt{-290, 110};
constexpr Vec2 guardAt{-340, -250};
constexpr Vec2 dishNG{10, -410};
constexpr Vec2 dishOK{320, -410};
constexpr Vec2 dishSize{240, 110};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenAt{460, -215};
constexpr Vec2 kittenSize{150, 173};

// The guard: for the open store it leaps to the counter, takes the fish (the controller
// hides the one on the counter at 0.6 s) and makes off to the left; tapped, it turns angry.
void GuardClips(GameObject* guard) {
    Animator* anim = guard->AddComponent<Animator>();
    anim->OnTrue("Fail2")
        .MoveTo(0.0, guard, {-260, -40, 0}, 0.4)
        .SpriteSwap(0.6, guard, art + "kuro_fish_left")
        .MoveBy(0.8, guard, {-700, -200, 0}, 0.5);
    anim->OnTrue("Fail3")
        .SpriteSwap(0.0, guard, "kit/cats/kuro_angry")
        .Hop(0.0, guard, 40, 0.12);
}

// The kitten behind the planter: to its own dish it jumps out, over the planter (`out`,
// the same kitten drawn in front of it, takes over at the top of the jump) and eats;
// seeing the fish on the black cat's dish it turns cross and slips off to the right.
void KittenClips(GameObject* kitten, GameObject* out) {
    const Vec3 top{460, -60, 0};
    Animator* anim = kitten->AddComponent<Animator>();
    anim->OnTrue("OK")
        .MoveTo(0.0, kitten, top, 0.25)
        .Hide(0.25, kitten)
        .At(0.25, [out, top] { out->localPosition = top; })
        .Show(0.25, out)
        .MoveTo(0.25, out, {330, -330, 0}, 0.45)
        .SpriteSwap(0.7, out, "kit/cats/kitten_happy_left")
        .Hop(0.8, out, 30, 0.15);
    anim->OnTrue("Fail")
        .MoveTo(0.0, kitten, {460, -150, 0}, 0.25)
        .SpriteSwap(0.25, kitten, "kit/cats/kitten_angry_left")
        .SpriteSwap(0.9, kitten, "kit/cats/kitten_angry")
        .MoveBy(0.9, kitten, {320, 0, 0}, 0.4);
}

// The mother on the wall: happy for the kitten's dish; a "?" at the fish on the wrong
// dish; cross when the fish is gone (the kitten slips away meanwhile); a "!" when the
// black cat is poked.
void MotherClips(GameObject& group, GameObject* mother, GameObject* surprise, GameObject* question,
                 GameObject* kitten) {
    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK").SpriteSwap(0.0, mother, "kit/cats/mike_happy_left").Hop(0.0, mother, 36, 0.15);
    anim->OnTrue("Fail1").Show(0.5, question).SpriteSwap(1.6, mother, "kit/cats/mike_angry_left");
    anim->OnTrue("Fail2")
        .SpriteSwap(0.0, mother, "kit/cats/mike_angry_left")
        .Show(0.0, question)
        .MoveBy(0.0, kitten, {320, 0, 0}, 0.6);
    anim->OnTrue("Fail3")
        .Show(0.0, surprise)
        .Hop(0.0, mother, 30, 0.12)
        .SpriteSwap(1.0, mother, "kit/cats/mike_angry_left");
}

void BuildStage10(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage10Manager>();
    Stage10Manager* c = &ctrl;

    // The store: shut, it is the tap area; open, the fish lies on its counter.
    ctrl.storeOpen = Kit::Picture(s, "storeOpen", &street, storeAt, art + "store_open").gameObject;
    ctrl.imageSakana = b.Pickup("Sakana", Item::object2, *ctrl.storeOpen, {0, -120}, "kit/items/fish").gameObject;
    ctrl.storeClose = Kit::PictureButton(s, "storeClose", &street, storeAt, {460, 520}, art + "store_closed",
                                         "OnTapStore", [c] { c->OnTapStore(); })
                          .gameObject;

    // The wall with the catnip and its sign, the mother on top, the kitten's hiding place.
    Kit::Picture(s, "wall", &street, {300, -50}, art + "wall");
    b.Pickup("Matatabi", Item::object1, street, {170, 140}, art + "catnip");
    GameObject* sign = Kit::Picture(s, "label", &street, {170, 20}, art + "label").gameObject;
    ctrl.matatabiText = &Kit::Label(s, "matatabiText", sign, {0, -2}, {220, 64}, "", 36, Color::Hex("#3b2f2f"));
    ctrl.matatabiText->bold = true;
    ctrl.cat = Kit::Picture(s, "cat", &street, kittenAt, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    Kit::Picture(s, "planter", &street, {430, -220}, art + "planter");
    // The mother's group comes after the planter: it also holds the kitten out of hiding,
    // which goes with the group when the kitten is found.
    GameObject& group = Kit::Node(s, "parentCat", &street);
    GameObject* mother =
        Kit::Picture(s, "mother", &group, {410, 160}, "kit/cats/mike_normal_left", {190, 220}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {370, 320}, "kit/props/surprise").gameObject;
    GameObject* question = Kit::Picture(s, "question", &group, {370, 320}, "kit/props/question").gameObject;
    GameObject* out = Kit::Picture(s, "kittenOut", &group, kittenAt, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    surprise->SetActive(false);
    question->SetActive(false);
    out->SetActive(false);
    ctrl.parentCat = &group;

    // The guard in front of the store.
    ctrl.catblack = Kit::PictureButton(s, "catblack", &street, guardAt, catSize, "kit/cats/kuro_normal",
                                       "onTapBlackCat", [c] { c->onTapBlackCat(); })
                        .gameObject;

    // The dishes; the black cat sits behind the one the catnip lies on.
    ctrl.blackCats[0] =
        Kit::Picture(s, "blackCats[0]", &street, {dishNG.x, dishNG.y + 95}, "kit/cats/kuro_happy", catSize).gameObject;
    ctrl.blackCats[1] = Kit::Picture(s, "blackCats[1]", &street, {dishOK.x, dishOK.y + 95}, "kit/cats/kuro_happy_left",
                                     catSize)
                            .gameObject;
    b.DropTarget<SaraNG>(street, dishNG, dishSize, art + "dish_kuro");
    b.DropTarget<SaraOK>(street, dishOK, dishSize, art + "dish_kitten");
    ctrl.matatabi[0] = Kit::Picture(s, "matatabi[0]", &street, dishNG, art + "catnip_on_dish").gameObject;
    ctrl.matatabi[1] = Kit::Picture(s, "matatabi[1]", &street, dishOK, art + "catnip_on_dish").gameObject;
    ctrl.fishs[0] = Kit::Picture(s, "fishs[0]", &street, dishNG, art + "fish_on_dish").gameObject;
    ctrl.fishs[1] = Kit::Picture(s, "fishs[1]", &street, dishOK, art + "fish_on_dish").gameObject;

    GuardClips(ctrl.catblack);
    KittenClips(ctrl.cat, out);
    MotherClips(group, mother, surprise, question, ctrl.cat);

    b.Icon<Matatabi>("Matatabi", IconManager::Icon::Icon1, art + "catnip")
        .Uses({
            {&SaraOK::uncorrect, Call(&Stage10Manager::AttchMatatabiToSara1)},
            {&SaraNG::uncorrect1, Call(&Stage10Manager::AttchMatatabiToSara0)},
        });
    b.Icon<Sakana>("Sakana", IconManager::Icon::Icon2, "kit/items/fish")
        .Uses({
            {SnapBackWhile(Stage10Manager::onMatatabiright), &SaraOK::correct, Start(&Stage10Manager::OK)},
            {SnapBackWhile(Stage10Manager::onMatatabileft), &SaraNG::uncorrect, Start(&Stage10Manager::Fail1),
             Then::PutBack},
        });

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(10, BuildStage10);
}  // namespace
