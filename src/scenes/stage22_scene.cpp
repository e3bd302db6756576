// Stage 22: three rooms. On the left the shopping street with the flower shop and the
// fishmonger's, shutters down. In the centre the shrine: the offering box before the hall,
// the calico mother on the steps, a stone stand with nothing on it and, across from it,
// the large stone cat. On the right the storehouse, locked, and the beckoning cat with
// its offering table.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage22.h"

namespace {
const std::string art = "image/Stages/stage22/";
constexpr Vec2 adult{190, 220};
constexpr Vec2 kitten{150, 173};

// Left room.
constexpr Vec2 flowerShopAt{-265, 110};
constexpr Vec2 fishShopAt{265, 110};
constexpr Vec2 shopSize{460, 520};
// Centre room.
constexpr Vec2 boxAt{0, -250};
constexpr Vec2 standAt{-370, -220};
constexpr Vec2 statueAt{330, -205};
constexpr Vec2 motherAt{-175, -120};
// Right room.
constexpr Vec2 manekiAt{-250, 50};
constexpr Vec2 tableAt{-250, -250};
constexpr Vec2 onTable{-250, -205};
constexpr Vec2 kuraAt{200, 20};

// Whatever the box brings stands just behind it, so the box sliding off uncovers it.
GameObject* Figure(Scene& s, GameObject& group, const std::string& name, const std::string& sprite, Vec2 size) {
    const Vec2 at{boxAt.x, boxAt.y - 95 + size.y / 2};
    return Kit::Picture(s, name, &group, at, sprite, size).gameObject;
}

// The mother waits on the steps. "OK": the kitten turns happy and hops, she comes down to
// it, happy. "Fail": a "!" and she shrinks back from the cat that came out, cross once it
// turns angry (the controller swaps its picture at 1 s).
void GroupClips(GameObject& group, Stage22Manager& ctrl, GameObject* mother, GameObject* surprise) {
    Animator* anim = group.AddComponent<Animator>();
    GameObject* kit = ctrl.cat;
    anim->OnTrue("OK")
        .SpriteSwap(0.0, kit, "kit/cats/kitten_happy_left")
        .Hop(0.0, kit, 40, 0.15)
        .MoveTo(0.0, mother, {-150, -235, 0}, 0.6)
        .SpriteSwap(0.3, mother, "kit/cats/mike_happy")
        .Hop(0.7, mother, 30, 0.15)
        .Hop(0.9, kit, 30, 0.15);
    Clip& fail = anim->OnTrue("Fail");
    fail.Show(0.0, surprise).Hop(0.0, mother, 30, 0.12).MoveBy(0.4, mother, {-70, 0, 0}, 0.3);
    fail.SpriteSwap(1.0, mother, "kit/cats/mike_angry");
    for (GameObject* c : ctrl.cats) fail.Hop(0.0, c, 36, 0.15).Hop(1.0, c, 24, 0.1);
}

void LeftStreet(StageSceneBuilder& b, Stage22Manager& ctrl) {
    Scene& s = b.scene;
    Stage22Manager* c = &ctrl;
    GameObject& street = b.LeftRoom(art + "street_left");
    // The shops: shut, each is its own tap area; open, the wares lie on the counter.
    ctrl.store_F_Open = Kit::Picture(s, "store_F_Open", &street, flowerShopAt, art + "flower_open").gameObject;
    b.Pickup("FlowerW", Item::object3, *ctrl.store_F_Open, {-80, -52}, art + "flower_white");
    b.Pickup("FlowerY", Item::object4, *ctrl.store_F_Open, {80, -52}, art + "flower_yellow");
    ctrl.store_F_Close = Kit::PictureButton(s, "store_F_Close", &street, flowerShopAt, shopSize, art + "flower_closed",
                                            "OnTapFlowerStore", [c] { c->OnTapFlowerStore(); })
                             .gameObject;
    ctrl.store_S_Open = Kit::Picture(s, "store_S_Open", &street, fishShopAt, art + "fish_open").gameObject;
    b.Pickup("Sakana", Item::object5, *ctrl.store_S_Open, {0, -88}, art + "can");
    ctrl.store_S_Close = Kit::PictureButton(s, "store_S_Close", &street, fishShopAt, shopSize, art + "fish_closed",
                                            "OnTapSkanaStore", [c] { c->OnTapSkanaStore(); })
                             .gameObject;
    b.Pickup("En10", Item::object1, street, {10, -440}, art + "en10");
}

void Shrine(StageSceneBuilder& b, Stage22Manager& ctrl) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street_centre");

    // The group comes before the box, which is drawn over whatever waits behind it.
    GameObject& group = Kit::Node(s, "parentCat", &street);
    GameObject* mother = Kit::Picture(s, "mother", &group, motherAt, "kit/cats/mike_normal", adult).gameObject;
    GameObject* surprise =
        Kit::Picture(s, "surprise", &group, {motherAt.x - 30, motherAt.y + 160}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);
    ctrl.cats[0] = Figure(s, group, "cats[0]", "kit/cats/kuro_normal", adult);
    ctrl.cats[1] = Figure(s, group, "cats[1]", "kit/cats/siro_normal_left", adult);
    ctrl.cats[2] = Figure(s, group, "cats[2]", "kit/cats/mike2_normal", adult);
    ctrl.cat = Figure(s, group, "cat", "kit/cats/kitten_normal_left", kitten);
    ctrl.parentCat = &group;
    GroupClips(group, ctrl, mother, surprise);

    ctrl.saisenbako = &b.DropTarget<Saisenbako>(street, boxAt, {300, 190}, art + "saisenbako");

    // The empty stand and the bronze cat once it is back on it.
    b.DropTarget<Douzou>(street, standAt, {240, 360}, art + "stand");
    ctrl.douzouCats = Kit::Picture(s, "douzouCats", &street, standAt, art + "stand_statue").gameObject;

    // The note lies under the large statue's foot; the statue keeps fingers off it until
    // it has slid aside.
    b.Pickup("En1000", Item::object9, street, {320, -345}, art + "en1000");
    Image& statue = Kit::Picture(s, "douzou", &street, statueAt, art + "douzou");
    statue.raycastTarget = true;
    ctrl.douzou = statue.gameObject;

    b.Pickup("En100", Item::object2, street, {-170, -465}, art + "en100");
}

void Storehouse(StageSceneBuilder& b, Stage22Manager& ctrl) {
    Scene& s = b.scene;
    GameObject& street = b.RightRoom(art + "street_right");

    ctrl.maneki_off = Kit::Picture(s, "maneki_off", &street, manekiAt, art + "maneki_off").gameObject;
    ctrl.maneki_on = Kit::Picture(s, "maneki_on", &street, manekiAt, art + "maneki_on").gameObject;
    b.DropTarget<Table>(street, tableAt, {300, 150}, art + "table");
    ctrl.Tablethings[0] = Kit::Picture(s, "Tablethings[0]", &street, {onTable.x, onTable.y + 40},
                                       art + "flower_white", {80, 128})
                              .gameObject;
    ctrl.Tablethings[1] = Kit::Picture(s, "Tablethings[1]", &street, {onTable.x, onTable.y + 40},
                                       art + "flower_yellow", {80, 128})
                              .gameObject;
    ctrl.Tablethings[2] = Kit::Picture(s, "Tablethings[2]", &street, {onTable.x, onTable.y + 20}, art + "can").gameObject;
    ctrl.key = b.Pickup("Key", Item::object7, street, {onTable.x, onTable.y}, "kit/items/key").gameObject;
    ctrl.en500 = b.Pickup("En500", Item::object6, street, {onTable.x, onTable.y + 10}, art + "en500").gameObject;

    ctrl.kura_Close = Kit::Picture(s, "kura_Close", &street, kuraAt, art + "kura_closed").gameObject;
    ctrl.kura_Open = Kit::Picture(s, "kura_Open", &street, kuraAt, art + "kura_open").gameObject;
    b.Pickup("Douzou", Item::object8, *ctrl.kura_Open, {0, -205}, art + "statue_cat");
    // The lock on the door takes the key.
    b.DropTarget<Kura>(street, {kuraAt.x, kuraAt.y - 170}, {200, 280});
}

ReleaseRules EnsRows() {
    return {
        {&Saisenbako::en10, Call(&Stage22Manager::AttachEn10ToSaisenbako)},
        {&Saisenbako::en100, Call(&Stage22Manager::AttachEn100ToSaisenbako)},
        {&Saisenbako::en500, Call(&Stage22Manager::AttachEn500ToSaisenbako)},
        {&Saisenbako::en1000, Call(&Stage22Manager::AttachEn1000ToSaisenbako)},
    };
}

ReleaseRules TableRows() {
    const Guard taken = SnapBackWhile(Stage22Manager::change);
    return {
        {taken, &Table::flowerW, Call(&Stage22Manager::AttachFloweWToTable)},
        {taken, &Table::flowerY, Call(&Stage22Manager::AttachFloweYToTable)},
        {taken, &Table::sakana, Call(&Stage22Manager::AttachSakanaToTable)},
    };
}

void BuildStage22(StageSceneBuilder& b) {
    auto& ctrl = b.Controller<Stage22Manager>();
    LeftStreet(b, ctrl);
    Shrine(b, ctrl);
    Storehouse(b, ctrl);

    using I = IconManager::Icon;
    b.Icon<Ens>("En10", I::Icon1, art + "en10").Uses(EnsRows());
    b.Icon<Ens>("En100", I::Icon2, art + "en100").Uses(EnsRows());
    b.Icon<ManekiThings>("FlowerW", I::Icon3, art + "flower_white").Uses(TableRows());
    b.Icon<ManekiThings>("FlowerY", I::Icon4, art + "flower_yellow").Uses(TableRows());
    b.Icon<ManekiThings>("Sakana", I::Icon5, art + "can").Uses(TableRows());
    b.Icon<Ens>("En500", I::Icon6, art + "en500").Uses(EnsRows());
    b.Icon<Key>("Key", I::Icon7, "kit/items/key").Uses({{&Kura::key, Call(&Stage22Manager::AttachKeyToKura)}});
    b.Icon<DouzouCats>("Douzou", I::Icon8, art + "statue_cat")
        .Uses({{&Douzou::douzou, Call(&Stage22Manager::AttachDouzouToObj)}});
    b.Icon<Ens>("En1000", I::Icon9, art + "en1000").Uses(EnsRows());

    ctrl.catClear = Kit::Picture(b.scene, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(22, BuildStage22);
}  // namespace
