// Stage 24: two rooms on one road. In the centre room the white cat plays house on the far
// pavement beside a knotted cloth bundle with a striped tail tip poking out: the kitten.
// Its speech balloon shows what it wants for its play set. By the zebra crossing stands a
// pedestrian light, green, with a push button; the calico mother waits on the near
// pavement. The right room is a row of shops: the jeweller's with a diamond in the
// window, the hat shop with a straw hat on its sign, the fishmonger's; a car waits in the
// road there. The ring lies on the near pavement of the centre room, a ball of yarn on the
// far one.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage24.h"

namespace {
const std::string art = "image/Stages/stage24/";
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{132, 151};
constexpr Vec2 whiteCatAt{-340, 125};
constexpr Vec2 bundleAt{40, 120};
constexpr Vec2 signalAt{250, 290};
const Vec3 kittenAtMother{-80, -440, 0};

// Once it walks off in a huff, the white cat turns its back.
class TurnsAwayWhenMoved : public Component {
public:
    void Start() override { home = gameObject->localPosition.x; }
    void Update() override {
        if (turned || gameObject->localPosition.x > home - 1) return;
        turned = true;
        gameObject->GetComponent<Image>()->SetSprite("kit/cats/siro_angry_left");
    }
    bool Idle() const override { return turned || gameObject->localPosition.x > home - 1; }

private:
    float home = 0;
    bool turned = false;
};

// The pedestrian light and the push-button box on its pole.
void Signal(StageSceneBuilder& b, GameObject& room, Stage24Manager& ctrl) {
    Scene& s = b.scene;
    Stage24Manager* c = &ctrl;
    ctrl.signal_green = Kit::Picture(s, "signal_green", &room, signalAt, "kit/props/signal_ped_green").gameObject;
    ctrl.signal_red = Kit::Picture(s, "signal_red", &room, signalAt, "kit/props/signal_ped_red").gameObject;
    const Vec2 box{signalAt.x, 175};
    ctrl.signalY_on = Kit::PictureButton(s, "signalY_on", &room, box, {110, 150}, art + "push_on", "OnTapSignal",
                                         [c] { c->OnTapSignal(); })
                          .gameObject;
    ctrl.signalY_off = Kit::PictureButton(s, "signalY_off", &room, box, {110, 150}, art + "push_off", "OnTapSignal",
                                          [c] { c->OnTapSignal(); })
                           .gameObject;
}

// The white cat's game of house: its play set, the cat itself (the drop target) and its balloon.
void GameOfHouse(StageSceneBuilder& b, GameObject& room, Stage24Manager& ctrl) {
    Scene& s = b.scene;
    Kit::Picture(s, "playSet", &room, {-135, 70}, art + "play_set");
    ctrl.mamagoto[0] = Kit::Picture(s, "mamagoto[0]", &room, {-180, 112}, art + "diamond", {60, 50}).gameObject;
    ctrl.mamagoto[1] = Kit::Picture(s, "mamagoto[1]", &room, {-138, 114}, art + "ring", {46, 51}).gameObject;
    ctrl.mamagoto[2] = Kit::Picture(s, "mamagoto[2]", &room, {-92, 114}, art + "hat", {76, 56}).gameObject;

    ctrl.catWhite = Kit::Picture(s, "catWhite", &room, whiteCatAt, "kit/cats/siro_normal", catSize).gameObject;
    ctrl.catWhite->AddComponent<TurnsAwayWhenMoved>();
    b.DropTarget<CatYoukyuu>(*ctrl.catWhite, {0, 0}, {240, 270});

    // The kitten sits on the cloth; the knotted bundle hides it until it is opened.
    ctrl.hurosiki_after = Kit::Picture(s, "hurosiki_after", &room, {bundleAt.x, bundleAt.y - 58}, art + "bundle_open").gameObject;
    ctrl.cat = Kit::Picture(s, "cat", &room, {bundleAt.x, bundleAt.y - 8}, "kit/cats/kitten_normal_left", kittenSize)
                   .gameObject;
    // (the picture is wider on the right, where the tail pokes out)
    ctrl.hurosiki_before =
        Kit::Picture(s, "hurosiki_before", &room, {bundleAt.x + 15, bundleAt.y}, art + "bundle_closed").gameObject;

    ctrl.youkyu = Kit::Picture(s, "youkyu", &room, {whiteCatAt.x, 410}, art + "balloon").gameObject;
    ctrl.hukidasi[0] = Kit::Picture(s, "hukidasi[0]", ctrl.youkyu, {0, 14}, art + "diamond", {120, 100}).gameObject;
    ctrl.hukidasi[1] = Kit::Picture(s, "hukidasi[1]", ctrl.youkyu, {0, 14}, art + "ring", {100, 110}).gameObject;
    ctrl.hukidasi[2] = Kit::Picture(s, "hukidasi[2]", ctrl.youkyu, {0, 14}, art + "hat", {150, 110}).gameObject;
}

// The kitten: across the crossing to its mother, or off and away.
void KittenClips(GameObject* k, GameObject* bundle, GameObject* cloth, GameObject* whiteCat) {
    Animator* anim = k->AddComponent<Animator>();
    // The white cat, its play set complete, is as pleased as the kitten.
    anim->OnTrue("OK")
        .SpriteSwap(0.0, k, "kit/cats/kitten_happy_left")
        .SpriteSwap(0.0, whiteCat, "kit/cats/siro_happy")
        .MoveTo(0.0, k, kittenAtMother, 1.0)
        .Hop(1.0, k, 30);
    // Still in the bundle, it bursts out of it first.
    anim->OnTrue("Fail1")
        .At(0.0,
            [bundle, cloth] {
                if (!bundle->activeSelf()) return;
                bundle->SetActive(false);
                cloth->SetActive(true);
            })
        .SpriteSwap(0.0, k, "kit/cats/kitten_angry")
        .Hop(0.0, k, 30, 0.1)
        .MoveBy(0.25, k, {760, 0, 0}, 0.6);
}

// The calico mother waits on the near pavement.
GameObject& CatGroup(Scene& s, GameObject& room) {
    GameObject& group = Kit::Node(s, "parentCat", &room, {-260, -420});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {70, 165}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);
    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK").SpriteSwap(0.0, mother, "kit/cats/mike_happy").Hop(0.1, mother, 36).Hop(0.5, mother, 24);
    anim->OnTrue("Fail1").Show(0.0, surprise).SpriteSwap(0.5, mother, "kit/cats/mike_angry").Hop(0.5, mother, 24);
    return group;
}

void Crossing(StageSceneBuilder& b, Stage24Manager& ctrl) {
    Scene& s = b.scene;
    GameObject& room = b.CentreRoom(art + "street");
    Signal(b, room, ctrl);
    GameOfHouse(b, room, ctrl);
    KittenClips(ctrl.cat, ctrl.hurosiki_before, ctrl.hurosiki_after, ctrl.catWhite);
    b.Pickup("False", Item::object4, room, {360, 172}, art + "yarn").gameObject->size = {90, 90};
    b.Pickup("Ring", Item::object2, room, {170, -480}, art + "ring").gameObject->size = {64, 70};
    ctrl.parentCat = &CatGroup(s, room);
    ctrl.seikai = Kit::Picture(s, "seikai", &room, {whiteCatAt.x, 150}, art + "mark_right").gameObject;
    ctrl.hazure = Kit::Picture(s, "hazure", &room, {whiteCatAt.x, 150}, art + "mark_wrong").gameObject;
}

void ShopRow(StageSceneBuilder& b, Stage24Manager& ctrl) {
    Scene& s = b.scene;
    GameObject& room = b.RightRoom(art + "street_right");
    b.Pickup("Dia", Item::object1, room, {-350, 352}, art + "diamond").gameObject->size = {100, 83};
    b.Pickup("Hat", Item::object3, room, {0, 766}, art + "hat");
    b.Pickup("False", Item::object5, room, {350, 336}, "kit/items/fish");
    // Waiting in the road here; the ending drives it into the centre room.
    ctrl.car = Kit::Picture(s, "car", &room, {-122, -185}, "kit/props/car_blue", {364, 182}).gameObject;
}

void BuildStage24(StageSceneBuilder& b) {
    auto& ctrl = b.Controller<Stage24Manager>();
    Crossing(b, ctrl);
    ShopRow(b, ctrl);

    // Each gift tells the cat which one it is; the cat decides whether it is its turn.
    const ReleaseRules gifts = {
        {&CatYoukyuu::dia, Call(&Stage24Manager::AttachDiaToNekos)},
        {&CatYoukyuu::hat, Call(&Stage24Manager::AttachHatToNekos)},
        {&CatYoukyuu::ring, Call(&Stage24Manager::AttachRingToNekos)},
    };
    const ReleaseRules wrongGift = {{&CatYoukyuu::uncorrect, Start(&Stage24Manager::FailAnimation)}};
    b.Icon<Stage23Obj>("Dia", IconManager::Icon::Icon1, art + "diamond").Uses(gifts).FreezeWhile(Stage24Manager::putItem);
    b.Icon<Stage23Obj>("Ring", IconManager::Icon::Icon2, art + "ring").Uses(gifts).FreezeWhile(Stage24Manager::putItem);
    b.Icon<Stage23Obj>("Hat", IconManager::Icon::Icon3, art + "hat").Uses(gifts).FreezeWhile(Stage24Manager::putItem);
    b.Icon<Stage23FailObj>("False", IconManager::Icon::Icon4, art + "yarn")
        .Uses(wrongGift)
        .FreezeWhile(Stage24Manager::putItem);
    b.Icon<Stage23FailObj>("False", IconManager::Icon::Icon5, "kit/items/fish")
        .Uses(wrongGift)
        .FreezeWhile(Stage24Manager::putItem);

    ctrl.catClear = Kit::Picture(b.scene, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(24, BuildStage24);
}  // namespace
