// Stage 16: a magic square on a board in a small plaza, its centre cell empty, and a magic
// circle chalked on the stones in front of it. Three number tiles lie about: "4" on the
// bench, "5" among the flowers, "6" on the stones. The calico mother waits by the circle.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage16.h"

namespace {
const std::string art = "image/Stages/stage16/";
constexpr Vec2 squareAt{0, 330};
constexpr Vec2 circleAt{0, -330};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};

// The board lights up when a tile fills the centre; a puff on the circle brings the cat.
void SquareClip(Scene& s, GameObject& street, GameObject& board) {
    GameObject* glow = Kit::Picture(s, "glow", &board, {0, 0}, art + "board_glow", {}, Color::White(0)).gameObject;
    GameObject* circle =
        Kit::Picture(s, "circleGlow", &street, circleAt, art + "circle_glow", {}, Color::White(0)).gameObject;
    glow->SetActive(false);
    circle->SetActive(false);
    Animator* anim = board.AddComponent<Animator>();
    anim->OnTrue("Mahoujin")
        .Show(0.0, glow)
        .FadeTo(0.0, glow, 1, 0.4)
        .Show(0.3, circle)
        .FadeTo(0.3, circle, 1, 0.5);
}

// The cats that come out of the circle, and the mother watching from the left.
GameObject& CatGroup(Scene& s, GameObject& street, Stage16Manager& ctrl, GameObject& mother) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {10, -285});
    ctrl.catBlack = Kit::Picture(s, "catBlack", &group, {0, 0}, "kit/cats/kuro_normal", catSize).gameObject;
    ctrl.catWhite = Kit::Picture(s, "catWhite", &group, {0, 0}, "kit/cats/siro_normal_left", catSize).gameObject;
    ctrl.cat = Kit::Picture(s, "cat", &group, {0, -33}, "kit/cats/kitten_normal_left", kittenSize).gameObject;
    GameObject* puff = Kit::Picture(s, "puff", &street, {0, -250}, art + "puff").gameObject;
    puff->SetActive(false);
    GameObject* surprise = Kit::Picture(s, "surprise", &mother, {40, 160}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    // The puff belongs to the square's clip in time: it covers the moment the cat appears.
    Animator* boardAnim = ctrl.mahoujin->GetComponent<Animator>();
    boardAnim->OnTrue("Mahoujin").Show(0.85, puff).Hide(1.3, puff);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.cat;
    GameObject* m = &mother;
    // The kitten: a happy hop, then off to its mother, who jumps for joy.
    anim->OnTrue("OK")
        .SpriteSwap(0.0, kitten, "kit/cats/kitten_happy_left")
        .Hop(0.0, g, 50)
        .MoveBy(0.4, g, {-200, -20}, 0.7)
        .SpriteSwap(0.9, m, "kit/cats/mike_happy")
        .Hop(1.0, m, 40);
    // A stranger: it steps out at the mother, who shrinks back.
    anim->OnTrue("Fail1")
        .MoveBy(0.0, g, {-60, -20}, 0.3)
        .ScaleTo(0.0, g, {1.12f, 1.12f, 1}, 0.3)
        .Show(0.2, surprise)
        .MoveBy(0.2, m, {-50, 0}, 0.2)
        .SpriteSwap(1.0, m, "kit/cats/mike_angry");
    return group;
}

void BuildStage16(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage16Manager>();

    GameObject& board = *Kit::Picture(s, "mahoujin", &street, squareAt, art + "board").gameObject;
    ctrl.mahoujin = &board;
    const char* tiles[] = {"tile4", "tile5", "tile6"};
    for (int i = 0; i < 3; ++i)
        ctrl.numbers[i] =
            Kit::Picture(s, "numbers[" + std::to_string(i) + "]", &board, {0, 0}, art + tiles[i], {128, 128})
                .gameObject;
    SquareClip(s, street, board);
    // Smaller than a cell: a tile held over a neighbouring number does not count.
    b.DropTarget<Mahoujin>(street, squareAt, {120, 120});

    Kit::Picture(s, "bench", &street, {-370, -60}, art + "bench", {260, 130});
    Kit::Picture(s, "planter", &street, {390, -40}, art + "planter", {260, 199});
    b.Pickup("4", Item::object1, street, {-360, 5}, art + "tile4").gameObject->size = {100, 100};
    b.Pickup("5", Item::object2, street, {392, -8}, art + "tile5").gameObject->size = {100, 100};
    b.Pickup("6", Item::object3, street, {330, -455}, art + "tile6").gameObject->size = {100, 100};

    GameObject& mother = *Kit::Picture(s, "mother", &street, {-390, -330}, "kit/cats/mike_normal", catSize).gameObject;
    ctrl.parentCat = &CatGroup(s, street, ctrl, mother);
    ctrl.maru = Kit::Picture(s, "maru", &street, squareAt, art + "maru", {380, 380}).gameObject;
    ctrl.batu = Kit::Picture(s, "batu", &street, squareAt, art + "batu", {380, 380}).gameObject;

    // Every tile tests the same three flags in the same order.
    const ReleaseRules rows = {
        {&Mahoujin::moji4, Start(&Stage16Manager::Fail1)},
        {&Mahoujin::moji5, Start(&Stage16Manager::OK)},
        {&Mahoujin::moji6, Start(&Stage16Manager::Fail2)},
    };
    b.Icon<Numbers>("4", IconManager::Icon::Icon1, art + "tile4").Uses(rows);
    b.Icon<Numbers>("5", IconManager::Icon::Icon2, art + "tile5").Uses(rows);
    b.Icon<Numbers>("6", IconManager::Icon::Icon3, art + "tile6").Uses(rows);

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "cat_clear").gameObject;
}

StageEntry entry(16, BuildStage16);
}  // namespace
