// Stage 18: a standing tap that lost its handle, a calico mother by the kitten's empty
// dish and the kitten hiding in the hedge (centre); a liquor shop with its shutter down,
// a planter of white and yellow flowers and the gear-shaped handle hanging high on a
// pole at the right (right room). Behind the shutter: beer and a bucket.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage18.h"

namespace {
const std::string art = "image/Stages/stage18/";

constexpr Vec2 tapAt{-360, -90};       // the post; its spindle is at (+15, +100), its spout at (+76, -8)
constexpr Vec2 tapOutAt{-264, -273};   // stream and puddle below the spout
constexpr Vec2 dishAt{170, -440};
constexpr Vec2 kittenAt{430, -240};    // behind the hedge, ears over its top
constexpr Vec2 kittenAtDish{230, -390};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};

// The calico mother between the tap and the dish.
GameObject& CatGroup(Scene& s, GameObject& street) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-40, -300});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {30, 170}, "kit/props/surprise").gameObject;
    GameObject* question = Kit::Picture(s, "question", &group, {-30, 170}, "kit/props/question").gameObject;
    surprise->SetActive(false);
    question->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    // Water: she hops as it is poured and is delighted when the dish fills.
    anim->OnTrue("OK")
        .Hop(0.0, mother, 40)
        .SpriteSwap(0.5, mother, "kit/cats/mike_happy")
        .Hop(0.6, mother, 30);
    // A flower on the tap: she goes to it for a drink and gets petals instead.
    anim->OnTrue("Fail1")
        .SpriteSwap(0.0, mother, "kit/cats/mike_normal_left")
        .MoveBy(0.0, g, {-90, 40}, 0.6)
        .Hop(0.7, mother, 30)
        .Show(1.4, question);
    // Beer in the dish: a start at the smell, then cross when the kitten runs off.
    anim->OnTrue("Fail2")
        .Show(0.6, surprise)
        .Hop(0.6, mother, 30)
        .Hide(2.3, surprise)
        .SpriteSwap(2.3, mother, "kit/cats/mike_angry");
    return group;
}

// The kitten comes out of the hedge to the dish: it drinks the water happily; at the
// beer it turns cross and runs off behind the hedge.
GameObject& Kitten(Scene& s, GameObject& street) {
    GameObject& kitten = *Kit::Picture(s, "cat", &street, kittenAt, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    GameObject* k = &kitten;
    Animator* anim = kitten.AddComponent<Animator>();
    anim->OnTrue("OK")
        .MoveTo(0.0, k, {kittenAt.x, -150}, 0.25)
        .MoveTo(0.25, k, kittenAtDish, 0.5)
        .SpriteSwap(0.75, k, "kit/cats/kitten_happy_left")
        .Hop(0.85, k, 40);
    anim->OnTrue("Fail")
        .MoveTo(0.0, k, {kittenAt.x, -150}, 0.25)
        .MoveTo(0.25, k, kittenAtDish, 0.5)
        .SpriteSwap(0.8, k, "kit/cats/kitten_angry_left")
        .SpriteSwap(1.2, k, "kit/cats/kitten_angry")
        .MoveBy(1.2, k, {700, 0}, 0.45);
    return kitten;
}

void CentreRoom(StageSceneBuilder& b, Stage18Manager& ctrl) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");

    const char* taps[] = {"tap", "tap_flower_white", "tap_flower_yellow", "tap_handle"};
    for (int i = 0; i < 4; ++i)
        ctrl.jaguchis.push_back(
            Kit::Picture(s, "jaguchis[" + std::to_string(i) + "]", &street, tapAt, art + taps[i]).gameObject);
    // Only the bare tap takes something on its spindle; fitted, it takes nothing more.
    b.DropTarget<Jaguchi>(*ctrl.jaguchis[0], {15, 100}, {180, 160});

    const char* outs[] = {"petals_white", "petals_yellow", "puddle"};
    for (int i = 0; i < 3; ++i)
        ctrl.jaguchithings.push_back(
            Kit::Picture(s, "jaguchithings[" + std::to_string(i) + "]", &street, tapOutAt, art + outs[i]).gameObject);
    // The bucket dips into the puddle, which is there only once the tap runs.
    b.DropTarget<Mizutamari>(*ctrl.jaguchithings[2], {0, -137}, {280, 120});

    ctrl.parentCat = &CatGroup(s, street);
    ctrl.cat = &Kitten(s, street);
    Kit::Picture(s, "hedge", &street, {430, -270}, art + "hedge");

    b.DropTarget<SaraOK>(street, dishAt, {240, 110}, "kit/props/dish_empty");
    ctrl.drinks.push_back(Kit::Picture(s, "drinks[0]", &street, dishAt, art + "dish_beer").gameObject);
    ctrl.drinks.push_back(Kit::Picture(s, "drinks[1]", &street, dishAt, art + "dish_water").gameObject);
}

void RightRoom(StageSceneBuilder& b, Stage18Manager& ctrl) {
    Scene& s = b.scene;
    Stage18Manager* c = &ctrl;
    GameObject& street = b.RightRoom(art + "street_right");

    // The shop: the doorway at (-110, -94) holds either the shutter or the open shop.
    Kit::Picture(s, "shop", &street, {-110, 20}, art + "shop");
    constexpr Vec2 doorway{-110, -94};
    ctrl.store_Open = Kit::Picture(s, "store_Open", &street, doorway, art + "shop_inside").gameObject;
    b.Pickup("Beer", Item::object6, *ctrl.store_Open, {-100, 13}, art + "beer");
    ItemManager& bucket = b.Pickup("Baketu", Item::object4, *ctrl.store_Open, {110, -129}, art + "bucket");
    bucket.gameObject->size = {130, 130};
    ctrl.baketu = bucket.gameObject;
    ctrl.store_Close = Kit::PictureButton(s, "store_Close", &street, doorway, {420, 400}, art + "shutter",
                                          "OnTapStore", [c] { c->OnTapStore(); })
                           .gameObject;

    // The flowers stand in the planter; the handle hangs on a hook of the pole.
    b.Pickup("FlowerW", Item::object2, street, {310, -232}, art + "flower_white");
    b.Pickup("FlowerY", Item::object3, street, {450, -232}, art + "flower_yellow");
    Kit::Picture(s, "planter", &street, {380, -330}, art + "planter");
    b.Pickup("Haguruma", Item::object1, street, {397, 300}, art + "handle");
}

void BuildStage18(StageSceneBuilder& b) {
    Scene& s = b.scene;
    auto& ctrl = b.Controller<Stage18Manager>();
    CentreRoom(b, ctrl);
    RightRoom(b, ctrl);

    // What fits the tap: only the gear handle makes it run.
    const ReleaseRules onTap = {
        {&Jaguchi::flowerW, Call(&Stage18Manager::AttachFlowerWToJaguchi)},
        {&Jaguchi::flowerY, Call(&Stage18Manager::AttachFlowerYToJaguchi)},
        {&Jaguchi::haguruma, Call(&Stage18Manager::AttachHagurumaToJaguchi)},
    };
    const ReleaseRules inDish = {
        {&SaraOK::beer, Start(&Stage18Manager::Fail3)},
        {&SaraOK::water, Start(&Stage18Manager::OK)},
    };
    b.Icon<Totte>("Haguruma", IconManager::Icon::Icon1, art + "handle").Uses(onTap);
    b.Icon<Totte>("FlowerW", IconManager::Icon::Icon2, art + "flower_white").Uses(onTap);
    b.Icon<Totte>("FlowerY", IconManager::Icon::Icon3, art + "flower_yellow").Uses(onTap);
    b.Icon<Baketu>("Baketu", IconManager::Icon::Icon4, art + "bucket")
        .Uses({{&Mizutamari::baketu, Call(&Stage18Manager::AttachBaketuToMizutmari)}});
    // The bucket comes back from the puddle full of water (item 4, handed over by the stage).
    b.Icon<Nomimono>("Water", IconManager::Icon::Icon5, art + "bucket_water").Uses(inDish);
    b.Icon<Nomimono>("Beer", IconManager::Icon::Icon6, art + "beer").Uses(inDish);

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(18, BuildStage18);
}  // namespace
