// Stage 14: a rubbish station by a house (centre room) and a fish shop with its shutter down
// (right room), with rubbish lying about in both. The two bins stand on a step under the
// sorting sign; the kitten hides in a cardboard box below a window, its mother waits by
// the empty dish.
#include <string>

#include "platform/animator.h"
#include "scenes/stage_builder.h"
#include "stages/stage14.h"

namespace {
const std::string art = "image/Stages/stage14/";
constexpr Vec2 binSize{200, 230};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr float binY = -355;
constexpr float kanenX = -410;  // slides 150 left when it takes the last piece
constexpr float hunenX = -200;  // slides 150 right
constexpr Vec2 dishAt{320, -460};
constexpr Vec2 boxAt{150, -395};
constexpr Vec2 kittenAt{150, -300};
constexpr Vec2 tubAt{155, 350};  // on the window sill above the box

// The lid propped open behind a bin, with what has been thrown in showing over the rim;
// the bin's front is drawn over it.
GameObject& Lid(Scene& s, GameObject& street, const std::string& name, float x, const std::string& sprite) {
    return *Kit::Picture(s, name, &street, {x, binY + 155}, sprite).gameObject;
}

void Bins(StageSceneBuilder& b, GameObject& street, Stage14Manager& ctrl) {
    Scene& s = b.scene;
    Kit::Picture(s, "binStand", &street, {(kanenX + hunenX) / 2, -475}, art + "bin_stand");
    // The keys lie where the bins stand, a little to the side each bin leaves uncovered.
    ctrl.keys[0] = b.Pickup("Key", Item::object7, street, {kanenX + 20, -430}, "kit/items/key").gameObject;
    ctrl.keys[1] = b.Pickup("Key", Item::object7, street, {hunenX - 20, -430}, "kit/items/key").gameObject;

    GameObject& kanenLid = Lid(s, street, "kanenObject", kanenX, art + "lid_kanen");
    ctrl.kanenObject = &kanenLid;
    const Vec2 kamiAt[3] = {{-45, -30}, {45, -28}, {0, -12}};
    for (int i = 0; i < 3; ++i)
        ctrl.gomiKanen[i] = Kit::Picture(s, "gomiKanen[" + std::to_string(i) + "]", &kanenLid, kamiAt[i],
                                         art + "paper_ball", {88, 80})
                                .gameObject;
    ctrl.gomisakana = Kit::Picture(s, "gomisakana", &kanenLid, {10, -2}, art + "fish_bone", {136, 64}).gameObject;
    ctrl.kanenHako = &b.DropTarget<Gomibako_Kanen>(street, {kanenX, binY}, binSize, art + "bin_kanen");
    ctrl.batu[0] = Kit::Picture(s, "batu[0]", ctrl.kanenHako, {0, -5}, art + "cross").gameObject;

    GameObject& hunenLid = Lid(s, street, "hunenObject", hunenX, art + "lid_hunen");
    ctrl.hunenObject = &hunenLid;
    const Vec2 bottleAt[2] = {{-35, -10}, {40, -22}};
    for (int i = 0; i < 2; ++i)
        ctrl.gomiHunen[i] = Kit::Picture(s, "gomiHunen[" + std::to_string(i) + "]", &hunenLid, bottleAt[i],
                                         art + "bottle_up")
                                .gameObject;
    ctrl.hunenHako = &b.DropTarget<Gomibako_Hunen>(street, {hunenX, binY}, binSize, art + "bin_hunen");
    ctrl.batu[1] = Kit::Picture(s, "batu[1]", ctrl.hunenHako, {0, -5}, art + "cross").gameObject;
}

// The kitten in its box, facing the dish. "OK": it hops out to the fish and is happy.
// "Fail": the bone makes it cross and it runs off to the right.
GameObject& Kitten(Scene& s, GameObject& street) {
    Kit::Picture(s, "boxBack", &street, {boxAt.x, -290}, art + "box_back");
    GameObject* k = Kit::Picture(s, "cat", &street, kittenAt, "kit/cats/kitten_normal", kittenSize).gameObject;
    Kit::Picture(s, "boxFront", &street, boxAt, art + "box_front");

    Animator* anim = k->AddComponent<Animator>();
    anim->OnTrue("OK")
        .MoveTo(0.0, k, {200, -180}, 0.25)
        .MoveTo(0.25, k, {280, -370}, 0.3)
        .SpriteSwap(0.55, k, "kit/cats/kitten_happy")
        .MoveBy(0.8, k, {0, 36}, 0.15)
        .MoveBy(0.95, k, {0, -36}, 0.15);
    anim->OnTrue("Fail")
        .SpriteSwap(0.0, k, "kit/cats/kitten_angry")
        .MoveBy(0.0, k, {0, 40}, 0.2)
        .MoveTo(0.6, k, {260, -200}, 0.25)
        .MoveTo(0.85, k, {760, -380}, 0.5);
    return *k;
}

// The calico mother beside the dish. "OK": happy. "Fail1": puzzled by the bone, then cross.
// "Fail2": the tub hit her kitten; she is startled and cross.
GameObject& CatGroup(Scene& s, GameObject& street) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {425, -330});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal_left", catSize).gameObject;
    GameObject* question = Kit::Picture(s, "question", &group, {-40, 170}, "kit/props/question").gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-40, 170}, "kit/props/surprise").gameObject;
    question->SetActive(false);
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK")
        .SpriteSwap(0.0, mother, "kit/cats/mike_happy_left")
        .MoveBy(0.0, mother, {0, 36}, 0.15)
        .MoveBy(0.15, mother, {0, -36}, 0.15);
    anim->OnTrue("Fail1")
        .Show(0.5, question)
        .Hide(1.5, question)
        .SpriteSwap(1.5, mother, "kit/cats/mike_angry_left");
    anim->OnTrue("Fail2")
        .Show(0.0, surprise)
        .SpriteSwap(0.0, mother, "kit/cats/mike_angry_left")
        .MoveBy(0.0, mother, {0, 40}, 0.12)
        .MoveBy(0.12, mother, {0, -40}, 0.15);
    return group;
}

// The tub appears on the window sill; "OKE" drops it on the kitten's head and it bounces off.
GameObject& Tub(Scene& s, GameObject& street, GameObject* kitten) {
    GameObject* tub = Kit::Picture(s, "oke", &street, tubAt, art + "tub").gameObject;
    Animator* anim = tub->AddComponent<Animator>();
    anim->OnTrue("OKE")
        .MoveTo(0.0, tub, {kittenAt.x, -150}, 0.3)
        .SpriteSwap(0.3, kitten, "image/Cats/cat_P_tankobu")
        .MoveTo(0.3, tub, {30, -90}, 0.2)
        .MoveTo(0.5, tub, {-10, -445}, 0.3);
    return *tub;
}

void CentreRoom(StageSceneBuilder& b, GameObject& street, Stage14Manager& ctrl) {
    Scene& s = b.scene;
    Bins(b, street, ctrl);
    ctrl.cat = &Kitten(s, street);
    ctrl.parentCat = &CatGroup(s, street);
    b.DropTarget<SaraOK>(street, dishAt, {240, 110}, "kit/props/dish_empty");
    ctrl.sakana = Kit::Picture(s, "sakana", &street, dishAt, "kit/props/dish_fish").gameObject;
    ctrl.sakanaBone = Kit::Picture(s, "sakanaBone", &street, dishAt, art + "dish_bone").gameObject;

    b.Pickup("Kanen", Item::object1, street, {-70, 215}, art + "paper_ball");
    b.Pickup("Hunen", Item::object4, street, {-20, -500}, art + "bottle_green");
    ctrl.oke = &Tub(s, street, ctrl.cat);
}

void RightRoom(StageSceneBuilder& b, GameObject& street, Stage14Manager& ctrl) {
    Scene& s = b.scene;
    constexpr Vec2 shopAt{-110, -140};
    ctrl.storeClose = Kit::Picture(s, "storeClose", &street, shopAt, art + "shop_closed").gameObject;
    ctrl.storeOpen = Kit::Picture(s, "storeOpen", &street, shopAt, art + "shop_open").gameObject;
    b.Pickup("Sakana", Item::object8, *ctrl.storeOpen, {0, -110}, "kit/items/fish");
    b.DropTarget<Store>(street, {-110, -190}, {500, 460});

    b.Pickup("Kanen", Item::object2, street, {-430, -500}, art + "paper_sheet");
    b.Pickup("Kanen", Item::object3, street, {340, -270}, art + "banana");
    b.Pickup("Hunen", Item::object5, street, {420, -480}, art + "bottle_brown");
    b.Pickup("SakanaBone", Item::object6, street, {240, -500}, art + "fish_bone");
}

void Icons(StageSceneBuilder& b) {
    using I = IconManager::Icon;
    const char* kanen[3] = {"paper_ball", "paper_sheet", "banana"};
    const I kanenIcons[3] = {I::Icon1, I::Icon2, I::Icon3};
    for (int i = 0; i < 3; ++i)
        b.Icon<KanenObj>("Kanen", kanenIcons[i], art + kanen[i])
            .Uses({
                {&Gomibako_Kanen::correct, Call(&Stage14Manager::AttchKamiToKanen)},
                {&Gomibako_Hunen::uncorrect, Call(&Stage14Manager::AttachKanenObjToFunen)},
            });
    const char* hunen[2] = {"bottle_green", "bottle_brown"};
    const I hunenIcons[2] = {I::Icon4, I::Icon5};
    for (int i = 0; i < 2; ++i)
        b.Icon<HunenObj>("Hunen", hunenIcons[i], art + hunen[i])
            .Uses({
                {&Gomibako_Hunen::correct, Call(&Stage14Manager::AttchBottleToFunen)},
                {&Gomibako_Kanen::uncorrect, Call(&Stage14Manager::AttachFunenObjToKanen)},
            });
    b.Icon<SakanaBone>("SakanaBone", I::Icon6, art + "fish_bone")
        .Uses({
            {&Gomibako_Kanen::correct, Call(&Stage14Manager::AttchSakanaBoneToKanen)},
            {&Gomibako_Hunen::uncorrect, Start(&Stage14Manager::Fail3)},
            {&SaraOK::sakanaBone, Start(&Stage14Manager::Fail1)},
        });
    b.Icon<Key>("Key", I::Icon7, "kit/items/key").Uses({{&Store::correct, Call(&Stage14Manager::AttachKeyToStore)}});
    b.Icon<Sakana>("Sakana", I::Icon8, "kit/items/fish").Uses({{&SaraOK::correct, Start(&Stage14Manager::OK)}});
}

void BuildStage14(StageSceneBuilder& b) {
    Scene& s = b.scene;
    auto& ctrl = b.Controller<Stage14Manager>();
    CentreRoom(b, b.CentreRoom(art + "street"), ctrl);
    RightRoom(b, b.RightRoom(art + "street_right"), ctrl);
    Icons(b);
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(14, BuildStage14);
}  // namespace
