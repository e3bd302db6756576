// Stage 13: a card stall at a street fair. Six cards lie face down on the green felt, each
// back showing a paw print in a cat's coat; a lost-kitten flyer is pinned to the post. On
// the stall's roof sits a beckoning cat that lights up and calls in whoever's pair is up.
#include <string>

#include "platform/animator.h"
#include "scenes/stage_builder.h"
#include "stages/stage13.h"

namespace {
const std::string art = "image/Stages/stage13/";
constexpr Vec2 cardSize{170, 230};
constexpr Vec2 catSize{208, 240};
constexpr Vec2 kittenSize{150, 173};
// Where each card lies (index order is not the board order).
constexpr Vec2 cardAt[6] = {{0, 290}, {200, 290}, {200, 30}, {-200, 290}, {-200, 30}, {0, 30}};
// The cats come in from beyond the right edge and stop 535 units further left.
constexpr float walkInX = 700;

const char* Coat(int i) { return i == 0 || i == 4 ? "kitten" : i == 1 || i == 2 ? "siro" : "kuro"; }

// "name[i]", or "name(i)" for an operation. Appended piece by piece: g++ 12 warns falsely on
// a literal + string chain here.
std::string WithIndex(const char* name, int i, char open = '[', char close = ']') {
    std::string s(name);
    s += open;
    s += std::to_string(i);
    s += close;
    return s;
}

void Cards(Scene& s, GameObject& street, Stage13Manager& ctrl) {
    Stage13Manager* c = &ctrl;
    GameObject& board = Kit::Node(s, "board", &street);
    for (int i = 0; i < 6; ++i) {
        std::string face = art, back = art;
        face.append("face_").append(Coat(i));
        back.append("back_").append(Coat(i));
        ctrl.cardsOpen[i] = Kit::Picture(s, WithIndex("cardsOpen", i), &board, cardAt[i], face, cardSize).gameObject;
        ctrl.cards[i] = Kit::PictureButton(s, WithIndex("cards", i), &board, cardAt[i], cardSize, back,
                                           WithIndex("OnTapCard", i, '(', ')'), [c, i] { c->OnTapCard(i); })
                            .gameObject;
    }
}

// The calico mother waiting on the pavement. "OK": she turns happy and goes to meet her
// kitten. "Fail": a "!" over her head and she backs away from the stranger.
GameObject& CatGroup(Scene& s, GameObject& street, GameObject* kitten) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-330, -355});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {60, 170}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    anim->OnTrue("OK")
        .SpriteSwap(0.0, mother, "kit/cats/mike_happy")
        .MoveBy(0.0, mother, {220, 0}, 0.8)
        .SpriteSwap(0.3, kitten, "kit/cats/kitten_happy_left")
        .MoveBy(0.8, kitten, {0, 40}, 0.15)
        .MoveBy(0.95, kitten, {0, -40}, 0.15);
    anim->OnTrue("Fail")
        .Show(0.0, surprise)
        .MoveBy(0.0, mother, {0, 30}, 0.12)
        .MoveBy(0.12, mother, {-60, -30}, 0.25);
    return group;
}

void BuildStage13(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage13Manager>();

    ctrl.manaekiOff = Kit::Picture(s, "manaekiOff", &street, {0, 705}, art + "maneki_off").gameObject;
    ctrl.manaekiOn = Kit::Picture(s, "manaekiOn", &street, {0, 705}, art + "maneki_on").gameObject;
    Cards(s, street, ctrl);

    ctrl.catCh = Kit::Picture(s, "catCh", &street, {walkInX, -390}, "kit/cats/kitten_normal_left", kittenSize)
                     .gameObject;
    ctrl.catWhite =
        Kit::Picture(s, "catWhite", &street, {walkInX, -355}, "kit/cats/siro_normal_left", catSize).gameObject;
    ctrl.catBlack =
        Kit::Picture(s, "catBlack", &street, {walkInX, -355}, "kit/cats/kuro_normal_left", catSize).gameObject;
    ctrl.parentCat = &CatGroup(s, street, ctrl.catCh);

    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(13, BuildStage13);
}  // namespace
