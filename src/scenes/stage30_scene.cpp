// Stage 30: two rooms. The centre room is the flower shop's street: three street cats
// lounge by a block wall, the black one playing with a teaser; a small tree in a pot left
// of the shop holds a pouch of catnip; the feeding dish stands in front of the shop. The
// right room has the utility pole, the white cat waiting by it, and a second small tree in
// a pot with the kitten hiding behind it.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage30.h"

namespace {
const std::string art = "image/Stages/stage30/";
constexpr Vec2 catSize{190, 220};
constexpr Vec2 bigCatSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 treeSize{220, 360};
constexpr Vec2 shopSize{460, 520};
constexpr Vec2 dishAt{240, -440};
constexpr Vec2 dishSize{260, 130};
constexpr Vec2 poleAt{-220, 30};
const Vec3 kittenHome{300, -380, 0};
// Where the kitten sits under the hung teaser: the pole's foot, right of it.
const Vec3 kittenAtPole{70, -380, 0};

struct StreetCats {
    std::array<GameObject*, 3> marks;  // a "!" over each street cat
};

// The street cats before the catnip: the black cat and the calico on the wall, the second
// calico on the pavement. Each is a tap area with its number.
StreetCats CatsBefore(StageSceneBuilder& b, Stage30Manager& ctrl, GameObject& room) {
    Scene& s = b.scene;
    Stage30Manager* c = &ctrl;
    GameObject& group = Kit::Node(s, "catsBefore", &room);
    ctrl.catsBefore = &group;
    struct Spot {
        Vec2 at;
        const char* sprite;
    };
    const Spot spots[3] = {
        {{-430, 160}, "image/Stages/stage30/kuro_teaser"},
        {{-230, 160}, "kit/cats/mike_normal_left"},
        {{-410, -330}, "kit/cats/mike2_normal_left"},
    };
    StreetCats out{};
    for (int i = 0; i < 3; ++i) {
        const std::string idx = std::to_string(i);
        ctrl.cats[i] = Kit::PictureButton(s, "cats[" + idx + "]", &group, spots[i].at, catSize, spots[i].sprite,
                                          "OnTapneko(" + idx + ")", [c, i] { c->OnTapneko(i); })
                           .gameObject;
        out.marks[i] = Kit::Picture(s, "surprise" + idx, &group, {spots[i].at.x + 40, spots[i].at.y + 150},
                                    "kit/props/surprise")
                           .gameObject;
        out.marks[i]->SetActive(false);
    }
    return out;
}

// After the catnip the three crowd round the dish, too busy to mind anything.
void CatsAfter(StageSceneBuilder& b, Stage30Manager& ctrl, GameObject& room) {
    Scene& s = b.scene;
    GameObject& group = Kit::Node(s, "catsAfter", &room);
    ctrl.catsAfter = &group;
    Kit::Picture(s, "mike2AtDish", &group, {dishAt.x, dishAt.y + 130}, "kit/cats/mike2_happy", catSize);
    Kit::Picture(s, "kuroAtDish", &group, {dishAt.x - 160, dishAt.y + 100}, "kit/cats/kuro_happy", catSize);
    Kit::Picture(s, "mikeAtDish", &group, {dishAt.x + 170, dishAt.y + 100}, "kit/cats/mike_happy_left", catSize);
}

void ShopStreet(StageSceneBuilder& b, Stage30Manager& ctrl) {
    Scene& s = b.scene;
    Stage30Manager* c = &ctrl;
    GameObject& room = b.CentreRoom(art + "street_centre");

    // The flower shop opens at a tap; its white and yellow flowers lie on the counter.
    const Vec2 shopAt{290, 130};
    ctrl.storeClose = Kit::PictureButton(s, "storeClose", &room, shopAt, shopSize, art + "flower_closed",
                                         "OntapStore", [c] { c->OntapStore(); })
                          .gameObject;
    ctrl.storeOpen = Kit::Picture(s, "storeOpen", &room, shopAt, art + "flower_open", shopSize).gameObject;
    b.Pickup("FlowerW", Item::object3, *ctrl.storeOpen, {-90, -70}, art + "flower_white").gameObject->size = {80, 128};
    b.Pickup("FlowerY", Item::object4, *ctrl.storeOpen, {30, -70}, art + "flower_yellow").gameObject->size = {80, 128};

    // The small tree left of the shop, the catnip in its leaves and its name on the pot.
    Kit::Picture(s, "catnipTree", &room, {-160, -250}, art + "tree", treeSize);
    b.Pickup("Matatabi", Item::object1, room, {-160, -175}, art + "catnip");
    GameObject* label = Kit::Picture(s, "label", &room, {-160, -372}, art + "label", {190, 62}).gameObject;
    ctrl.matatabiText = &Kit::Label(s, "matatabiText", label, {0, -1}, {180, 56}, "", 30, Color::Hex("#3b2f2f"));
    ctrl.matatabiText->bold = true;

    StreetCats street = CatsBefore(b, ctrl, room);
    // The teaser the black cat leaves behind on the wall.
    ctrl.nekojarasi = b.Pickup("Nekojarasi", Item::object2, room, {-420, 100}, "kit/items/teaser").gameObject;
    CatsAfter(b, ctrl, room);

    b.DropTarget<SaraNG>(room, dishAt, dishSize, art + "bait_stand");
    ctrl.matatabi = Kit::Picture(s, "matatabi", &room, dishAt, art + "catnip_in_dish", dishSize).gameObject;

    // A street cat touched: a "!" and it bristles; the controller makes it angry at 1.2 s.
    Animator* anim = ctrl.parentCat->GetComponent<Animator>();
    for (int i = 0; i < 3; ++i)
        anim->OnTrue("Fail" + std::to_string(i + 1)).Show(0.0, street.marks[i]).Hop(0.0, ctrl.cats[i], 24, 0.12);
}

// The kitten: out from behind the moved tree, it looks at the pole.
void KittenClip(GameObject* k) {
    k->AddComponent<Animator>()->OnTrue("OK").MoveBy(0.3, k, {-130, 0, 0}, 0.6).Hop(0.95, k, 24, 0.12);
}

void PoleStreet(StageSceneBuilder& b, Stage30Manager& ctrl) {
    Scene& s = b.scene;
    Stage30Manager* c = &ctrl;
    GameObject& room = b.RightRoom(art + "street_right");

    GameObject& pole = b.DropTarget<Denchu30>(room, poleAt, {200, 900}, "kit/props/pole");
    GameObject* hungTeaser = Kit::Picture(s, "hungTeaser", &pole, {80, -130}, art + "hung_teaser").gameObject;
    GameObject* hungFlowerW = Kit::Picture(s, "hungFlowerW", &pole, {62, -110}, art + "hung_flower_white").gameObject;
    GameObject* hungFlowerY = Kit::Picture(s, "hungFlowerY", &pole, {62, -110}, art + "hung_flower_yellow").gameObject;
    for (GameObject* o : {hungTeaser, hungFlowerW, hungFlowerY}) o->SetActive(false);

    // The group: the white cat waiting by the pole, and what the outcomes show round it.
    GameObject& group = Kit::Node(s, "parentCat", &room);
    ctrl.parentCat = &group;
    ctrl.catWhite = Kit::Picture(s, "catWhite", &group, {-430, -340}, "kit/cats/siro_normal", bigCatSize).gameObject;
    GameObject* question = Kit::Picture(s, "question", ctrl.catWhite, {50, 160}, "kit/props/question").gameObject;
    GameObject* heart = Kit::Picture(s, "heart", &group, {-250, -140}, art + "heart").gameObject;
    GameObject* sighing = Kit::Picture(s, "sigh", &group, {250, -50}, art + "sigh").gameObject;
    GameObject* tail = Kit::Picture(s, "tail", &group, {420, -430}, art + "tail", {160, 96}).gameObject;
    for (GameObject* o : {question, heart, sighing, tail}) o->SetActive(false);

    // The kitten behind the second small tree: one figure for each route of the letter.
    GameObject& kitten = Kit::Node(s, "kitten", &room, {kittenHome.x, kittenHome.y});
    ctrl.cat = Kit::Picture(s, "cat", &kitten, {0, 0}, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    ctrl.cat1 = Kit::Picture(s, "cat1", &kitten, {0, 0}, art + "kitten_letter_left", kittenSize).gameObject;
    KittenClip(ctrl.cat);
    KittenClip(ctrl.cat1);
    ctrl.tree = Kit::PictureButton(s, "tree", &room, {300, -290}, treeSize, art + "tree", "OnTapTree",
                                   [c] { c->OnTapTree(); })
                    .gameObject;

    Animator* anim = group.AddComponent<Animator>();
    GameObject* k = &kitten;
    auto sway = [](Clip& clip, GameObject* o, double t) {
        clip.MoveBy(t, o, {14, 0, 0}, 0.25).MoveBy(t + 0.25, o, {-28, 0, 0}, 0.5).MoveBy(t + 0.75, o, {14, 0, 0}, 0.25);
    };
    // The teaser on the pole with the kitten out: it runs to it and bats at it; the white
    // cat is glad (its own clip), and a heart rises between them.
    Clip& ok = anim->OnTrue("OK");
    ok.Show(0.0, hungTeaser)
        .MoveTo(0.1, k, kittenAtPole, 0.6)
        .SpriteSwap(0.6, ctrl.cat, "kit/cats/kitten_happy_left")
        .SpriteSwap(0.6, ctrl.cat1, art + "kitten_letter_happy_left")
        .Hop(0.75, k, 70, 0.15)
        .Hop(1.15, k, 50, 0.12)
        .Show(1.4, heart)
        .At(1.4, [heart] { heart->localScale = {0.3f, 0.3f, 1}; })
        .ScaleTo(1.4, heart, {1, 1, 1}, 0.4);
    sway(ok, hungTeaser, 0.0);
    // The teaser too early: the white cat takes it for itself (its clip) and the kitten,
    // still behind the tree, slips away: only its tail is seen going.
    Clip& early = anim->OnTrue("Fail6");
    early.Show(0.0, hungTeaser).Hide(3.0, k).Show(3.0, tail).MoveBy(3.0, tail, {320, 0, 0}, 1.6).Hide(4.7, tail);
    sway(early, hungTeaser, 0.0);
    // A flower on the pole: the white cat wonders, turns away and leaves; the kitten sighs.
    for (auto [param, flower] : {std::pair{"Fail4", hungFlowerW}, std::pair{"Fail5", hungFlowerY}})
        anim->OnTrue(param)
            .Show(0.0, flower)
            .Show(0.1, question)
            .Hide(0.5, question)
            .SpriteSwap(0.5, ctrl.catWhite, "kit/cats/siro_normal_left")
            .MoveBy(0.55, ctrl.catWhite, {-330, 0, 0}, 0.4)
            .Show(1.4, sighing)
            .MoveBy(1.4, sighing, {0, 40, 0}, 0.6);

    // The white cat: glad at the kitten; or off to the teaser itself, batting at it, until
    // it looks round for the kitten that has gone.
    Animator* white = ctrl.catWhite->AddComponent<Animator>();
    white->OnTrue("OK").SpriteSwap(0.0, ctrl.catWhite, "kit/cats/siro_happy").Hop(0.0, ctrl.catWhite, 36);
    white->OnTrue("Fail")
        .SpriteSwap(0.0, ctrl.catWhite, "kit/cats/siro_happy")
        .MoveTo(0.0, ctrl.catWhite, {-40, -340, 0}, 0.5)
        .Hop(0.6, ctrl.catWhite, 60, 0.15)
        .Hop(1.1, ctrl.catWhite, 60, 0.15)
        .Hop(1.6, ctrl.catWhite, 60, 0.15)
        .SpriteSwap(3.2, ctrl.catWhite, "kit/cats/siro_normal")
        .Show(3.4, question)
        .SpriteSwap(4.4, ctrl.catWhite, "kit/cats/siro_angry");
}

void BuildStage30(StageSceneBuilder& b) {
    auto& ctrl = b.Controller<Stage30Manager>();
    // The right room first: it makes the cat group whose clips the street cats join.
    PoleStreet(b, ctrl);
    ShopStreet(b, ctrl);

    b.Icon<Matatabi>("Matatabi", IconManager::Icon::Icon1, art + "catnip")
        .Uses({{&SaraNG::uncorrect1, Call(&Stage30Manager::AttachMatatabiToDish)}});
    const ReleaseRules onThePole = {
        {&Denchu30::nekojarashi, Call(&Stage30Manager::AttachNekojarasiToDenchu)},
        {&Denchu30::flowerW, Call(&Stage30Manager::AttachHanaWtoDenchu)},
        {&Denchu30::flowerY, Call(&Stage30Manager::AttachHanaYtoDenchu)},
    };
    b.Icon<DenchuThings>("Nekojarasi", IconManager::Icon::Icon2, "kit/items/teaser").Uses(onThePole);
    b.Icon<DenchuThings>("FlowerW", IconManager::Icon::Icon3, art + "flower_white").Uses(onThePole);
    b.Icon<DenchuThings>("FlowerY", IconManager::Icon::Icon4, art + "flower_yellow").Uses(onThePole);
}

StageEntry entry(30, BuildStage30);
}  // namespace
