// Stage 29: a hillside lane climbing past three garden walls. A black cat hides behind the
// block wall on the middle terrace, a white cat behind the plaster wall down on the lane,
// the kitten behind the brick wall on the top terrace. The calico mother waits on the lane
// with a smartphone lying by her: its paw app finds a cat through a wall.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage29.h"

namespace {
const std::string art = "image/Stages/stage29/";
constexpr Vec2 wallSize{440, 260};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 kuroWall{-250, 140};
constexpr Vec2 siroWall{270, -170};
constexpr Vec2 mikeWall{270, 450};
// Behind its wall a cat stands with its feet at the wall's foot; a knock brings its head up
// over the coping.
constexpr float peek = 130;

// The mother: happy when her kitten lands beside her; a "!" at another cat, cross when it
// bristles at her.
void MotherClips(GameObject& group, GameObject* mother, GameObject* surprise) {
    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK").SpriteSwap(0.0, mother, "kit/cats/mike_happy").Hop(0.0, mother, 36);
    for (const char* param : {"Fail1", "Fail2"})
        anim->OnTrue(param)
            .Show(0.0, surprise)
            .SpriteSwap(1.0, mother, "kit/cats/mike_angry")
            .Hop(1.0, mother, 24, 0.12);
}

// A knock on a wall: it jolts, and the cat behind it looks up over the top.
void WallClip(GameObject* wall, GameObject* behind, float rise) {
    wall->AddComponent<Animator>()
        ->OnTrue("Kabe")
        .Hop(0.0, wall, 10, 0.06)
        .MoveBy(0.12, behind, {0, rise, 0}, 0.4);
}

// Out of hiding the kitten hops onto its wall, then leaps down the hill to its mother.
void KittenClip(GameObject* k) {
    k->AddComponent<Animator>()
        ->OnTrue("OK")
        .MoveTo(0.0, k, {mikeWall.x, mikeWall.y + wallSize.y / 2 + kittenSize.y / 2 - 4, 0}, 0.2)
        .SpriteSwap(0.2, k, "kit/cats/kitten_happy_left")
        .MoveTo(0.35, k, {-110, -392, 0}, 0.6)
        .Hop(0.95, k, 30, 0.12);
}

GameObject& Wall(StageSceneBuilder& b, const char* name, Vec2 at, const std::string& sprite, const char* op,
                 std::function<void()> tap) {
    return *Kit::PictureButton(b.scene, name, &b.CentreRoom(), at, wallSize, sprite, op, std::move(tap)).gameObject;
}

void BuildStage29(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& lane = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage29Manager>();
    Stage29Manager* c = &ctrl;

    // The cats come first, so that each wall hides the one behind it.
    GameObject& group = Kit::Node(s, "parentCat", &lane);
    ctrl.parentCat = &group;
    GameObject* mother = Kit::Picture(s, "mother", &group, {-300, -360}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {-230, -190}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);
    const float foot = catSize.y / 2 - wallSize.y / 2 + 8;  // paws out of sight
    ctrl.catBlack =
        Kit::Picture(s, "catBlack", &group, {kuroWall.x, kuroWall.y + foot}, "kit/cats/kuro_normal", catSize).gameObject;
    ctrl.catWhite =
        Kit::Picture(s, "catWhite", &group, {siroWall.x, siroWall.y + foot}, "kit/cats/siro_normal_left", catSize)
            .gameObject;
    MotherClips(group, mother, surprise);

    ctrl.kabes[0] = &Wall(b, "kabes[0]", kuroWall, art + "wall_block", "TapKuro", [c] { c->TapKuro(); });
    b.DropTarget<CatKuro>(*ctrl.kabes[0], {0, 0}, wallSize);
    ctrl.kabes[1] = &Wall(b, "kabes[1]", siroWall, art + "wall_plaster", "TapSiro", [c] { c->TapSiro(); });
    b.DropTarget<CatSiro>(*ctrl.kabes[1], {0, 0}, wallSize);
    // The kitten comes after the two lower walls, so its leap down passes in front of them.
    ctrl.catCh = Kit::Picture(s, "catCh", &lane, {mikeWall.x, mikeWall.y + kittenSize.y / 2 - wallSize.y / 2 + 2},
                              "kit/cats/kitten_normal_left", kittenSize)
                     .gameObject;
    ctrl.catCh->SetActive(false);
    KittenClip(ctrl.catCh);
    ctrl.kabes[2] = &Wall(b, "kabes[2]", mikeWall, art + "wall_brick", "TapMike", [c] { c->TapMike(); });
    b.DropTarget<CatMike>(*ctrl.kabes[2], {0, 0}, wallSize);

    WallClip(ctrl.kabes[0], ctrl.catBlack, peek);
    WallClip(ctrl.kabes[1], ctrl.catWhite, peek);
    WallClip(ctrl.kabes[2], ctrl.catCh, peek + 10);

    // The phone lies on the lane by the mother.
    b.Pickup("Sumaho", Item::object1, lane, {-40, -450}, art + "phone", StageSceneBuilder::PickupKind::Sumaho)
        .SetsOnPickup(Stage29Manager::getSumaho);
    Sumaho& phone = b.Icon<Sumaho>("Sumaho", IconManager::Icon::Icon1, art + "phone");
    phone.WhileHeld(
        {
            {&CatKuro::kabe1, Call(&Stage29Manager::AttachSumahoToKuro)},
            {&CatSiro::kabe2, Call(&Stage29Manager::AttachSumahoToSiro)},
            {&CatMike::kabe3, Call(&Stage29Manager::AttachSumahoToMike)},
        },
        Call(&Stage29Manager::AttachSumahoToNone));
    // The signal and the bubble go with the phone wherever it is held.
    GameObject* icon = phone.gameObject;
    ctrl.denpa = Kit::Picture(s, "denpa", icon, {75, 105}, art + "signal").gameObject;
    ctrl.denpa->SetActive(false);
    ctrl.hukidasi = Kit::Picture(s, "hukidasi", icon, {40, 250}, art + "bubble").gameObject;
    ctrl.hukidasi->SetActive(false);
    const char* faces[] = {"mark_kuro", "mark_siro", "mark_kitten"};
    for (size_t i = 0; i < ctrl.marks.size(); ++i) {
        ctrl.marks[i] = Kit::Picture(s, "marks[" + std::to_string(i) + "]", ctrl.hukidasi, {0, 22}, art + faces[i])
                            .gameObject;
        ctrl.marks[i]->SetActive(false);
    }

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(29, BuildStage29);
}  // namespace
