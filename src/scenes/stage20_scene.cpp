// Stage 20: a book shop and a portable stove on a cloth-covered table, where the black cat
// waits for something grilled (centre room); a fish shop in the right room. Both shops
// have their shutters down. Behind the big book with the kitten's tabby coat on its
// cover lies the match; behind the white and the calico books two cats are napping.
// The kitten hides under the tablecloth: only the tip of its tail shows.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage20.h"

namespace {
const std::string art = "image/Stages/stage20/";
constexpr Vec2 shopAt{-240, 160};     // the book shop, centre room
constexpr Vec2 fishShopAt{-60, 160};  // the fish shop, right room
constexpr Vec2 tableAt{230, -260};
constexpr Vec2 stoveAt{230, -128};
constexpr Vec2 onNet{230, -70};
constexpr Vec2 bookSize{130, 170};
constexpr Vec2 figureSize{150, 173};

// The calico mother, looking for her kitten in front of the book shop.
GameObject& Mother(Scene& s, GameObject& street, Stage20Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-330, -405});
    GameObject* g = &group;
    GameObject* mike = Kit::Picture(s, "mike", &group, {0, 0}, "kit/cats/mike_normal", {190, 219}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {70, 170}, "kit/props/surprise", {96, 120}).gameObject;
    GameObject* puzzled = Kit::Picture(s, "question", &group, {70, 170}, "kit/props/question", {96, 120}).gameObject;
    surprise->SetActive(false);
    puzzled->SetActive(false);
    GameObject* kitten = ctrl.cat;

    Animator* anim = group.AddComponent<Animator>();
    // The kitten has come out to the grilled fish: she hurries over, delighted.
    anim->OnTrue("OK")
        .SpriteSwap(0.0, mike, "kit/cats/mike_happy")
        .MoveBy(0.0, g, {110, 40}, 0.5)
        .Hop(0.6, mike, 40);
    // The black cat ran off with the raw fish, and the kitten slips away from under the cloth.
    anim->OnTrue("Fail1")
        .MoveBy(0.0, kitten, {120, 0}, 0.6)
        .Show(0.3, puzzled);
    // A cat woken behind its book: she jumps back.
    for (const char* p : {"Fail2", "Fail3"})
        anim->OnTrue(p).Show(0.0, surprise).MoveBy(0.0, g, {-50, 0}, 0.2).Hop(0.0, mike, 30);
    // The black cat did not like being poked.
    anim->OnTrue("Fail4").Show(0.0, surprise).Hop(0.0, mike, 30).MoveBy(0.3, g, {-60, 0}, 0.2);
    return group;
}

// The black cat by the stove, waiting for something grilled. Tapping it makes it angry.
GameObject& BlackCat(Scene& s, GameObject& street, Stage20Manager& ctrl) {
    Stage20Manager* c = &ctrl;
    GameObject& cat = *Kit::PictureButton(s, "catblack", &street, {450, -250}, {170, 196}, "kit/cats/kuro_normal_left",
                                          "onTapBlackCat", [c] { c->onTapBlackCat(); })
                           .gameObject;
    GameObject* k = &cat;
    // What it carries off in its mouth when the fish lies on the cold stove.
    GameObject* prey = Kit::Picture(s, "catblackFish", &cat, {-62, 8}, "kit/items/fish", {100, 50}).gameObject;
    prey->SetActive(false);

    Animator* anim = cat.AddComponent<Animator>();
    anim->OnTrue("OK").SpriteSwap(0.0, k, "kit/cats/kuro_happy_left").Hop(0.3, k, 30).Hop(1.2, k, 30);
    // Up to the cold stove, the raw fish in its mouth (the controller lifts it off the net at
    // 1 s) and away to the right.
    anim->OnTrue("Fail1")
        .MoveBy(0.0, k, {-90, 50}, 0.3)
        .SpriteSwap(1.0, k, "kit/cats/kuro_happy_left")
        .Show(1.0, prey)
        .SpriteSwap(1.3, k, "kit/cats/kuro_happy")
        .MoveBy(1.3, k, {460, -50}, 0.5);
    anim->OnTrue("Fail2").SpriteSwap(0.0, k, "kit/cats/kuro_angry_left").Hop(0.0, k, 40);
    return cat;
}

// The kitten under the tablecloth (drawn before the table, so only its tail shows). The
// smell of the grilled fish brings it out.
GameObject& Kitten(Scene& s, GameObject& street) {
    GameObject& kitten = *Kit::Picture(s, "cat", &street, {110, -270}, "kit/cats/kitten_normal", {132, 152}).gameObject;
    GameObject* k = &kitten;
    Animator* anim = kitten.AddComponent<Animator>();
    anim->OnTrue("OK")
        .SpriteSwap(0.0, k, "kit/cats/kitten_happy_left")
        .MoveBy(0.0, k, {-190, -20}, 0.5)
        .Hop(0.55, k, 36);
    return kitten;
}

// The book shop: the shutter is the tap; behind it, the three big books on the display
// table, the match behind the kitten's book and the two cats behind the others.
void BookShop(Scene& s, StageSceneBuilder& b, GameObject& street, Stage20Manager& ctrl) {
    Stage20Manager* c = &ctrl;
    GameObject& open = *Kit::Picture(s, "store_book_Open", &street, shopAt, art + "bookshop_open").gameObject;
    ctrl.store_book_Open = &open;
    // Local positions on the display table (its top at y -20 in the room).
    auto onTable = [](float x, float h) { return Vec2{x - shopAt.x, -20 + h / 2 - shopAt.y}; };
    ctrl.catmike2 = Kit::Picture(s, "catmike2", &open, onTable(-390, figureSize.y), "kit/cats/mike2_normal", figureSize)
                        .gameObject;
    ctrl.catwhite =
        Kit::Picture(s, "catwhite", &open, onTable(-90, figureSize.y), "kit/cats/siro_normal_left", figureSize).gameObject;
    b.Pickup("Match", Item::object1, open, onTable(-240, 70), art + "match").gameObject->size = {110, 76};
    struct BookArt {
        float x;
        const char* sprite;
    };
    const BookArt covers[3] = {{-240, "book_kitten"}, {-90, "book_white"}, {-390, "book_calico"}};
    for (int i = 0; i < 3; ++i)
        ctrl.books[i] = Kit::PictureButton(s, "books[" + std::to_string(i) + "]", &open, onTable(covers[i].x, bookSize.y),
                                           bookSize, art + covers[i].sprite,
                                           "OnTapBook(" + std::to_string(i) + ")", [c, i] { c->OnTapBook(i); })
                            .gameObject;
    ctrl.store_book_Close = Kit::PictureButton(s, "store_book_Close", &street, shopAt, {560, 720},
                                               art + "bookshop_closed", "OnTapBookStore",
                                               [c] { c->OnTapBookStore(); })
                                .gameObject;
}

// The stove on its table, with the flame, the fish and the smoke in the order they draw.
void Stove(Scene& s, StageSceneBuilder& b, GameObject& street, Stage20Manager& ctrl) {
    ctrl.cat = &Kitten(s, street);
    Kit::Picture(s, "table", &street, tableAt, art + "table");
    b.DropTarget<Conro>(street, stoveAt, {260, 110}, art + "stove");
    ctrl.fire = Kit::Picture(s, "fire", &street, {stoveAt.x, -80}, art + "fire").gameObject;
    Kit::Picture(s, "net", &street, {stoveAt.x, -95}, art + "net");
    ctrl.fish = Kit::Picture(s, "fish", &street, onNet, "kit/items/fish", {160, 80}).gameObject;
    ctrl.fishfire = Kit::Picture(s, "fishfire", &street, onNet, art + "fish_grilled", {160, 80}).gameObject;
    ctrl.smoke = Kit::Picture(s, "smoke", &street, {stoveAt.x + 10, 70}, art + "smoke").gameObject;
}

void FishShop(Scene& s, StageSceneBuilder& b, GameObject& room, Stage20Manager& ctrl) {
    Stage20Manager* c = &ctrl;
    Kit::Picture(s, "tree", &room, {410, 170}, "kit/props/tree");
    Kit::Picture(s, "crates", &room, {380, -300}, art + "crates");
    GameObject& open = *Kit::Picture(s, "store_fish_Open", &room, fishShopAt, art + "fishshop_open").gameObject;
    ctrl.store_fish_Open = &open;
    // The one fish at the front of the ice display.
    b.Pickup("Sakana", Item::object2, open, {130, -118}, "kit/items/fish").gameObject->size = {176, 88};
    ctrl.store_fish_Close = Kit::PictureButton(s, "store_fish_Close", &room, fishShopAt, {600, 720},
                                               art + "fishshop_closed", "OnTapSakanaStore",
                                               [c] { c->OnTapSakanaStore(); })
                                .gameObject;
}

void BuildStage20(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street_centre");
    GameObject& right = b.RightRoom(art + "street_right");
    auto& ctrl = b.Controller<Stage20Manager>();

    BookShop(s, b, street, ctrl);
    Stove(s, b, street, ctrl);
    ctrl.catblack = &BlackCat(s, street, ctrl);
    ctrl.parentCat = &Mother(s, street, ctrl);
    FishShop(s, b, right, ctrl);

    b.Icon<Match>("Match", IconManager::Icon::Icon1, art + "match")
        .Uses({{&Conro::match, Call(&Stage20Manager::AttachMatchiToConro)}});
    b.Icon<Sakana>("Sakana", IconManager::Icon::Icon2, "kit/items/fish")
        .Uses({{&Conro::sakana, Call(&Stage20Manager::AttachFishToConro)}});

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(20, BuildStage20);
}  // namespace
