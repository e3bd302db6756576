// Stage 23: two rooms. The centre room is a street magic show: over the booth a board
// says the kitten = 3 21 16, and on the table stand a top hat, an egg and a teacup with
// their names on plates. The right room is the English school, whose alphabet board turns
// the numbers into letters. A tap on one of the three opens a trapdoor in the pavement in
// front of the table, and the cat that answer brings pops up out of it.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage23.h"

namespace {
const std::string art = "image/Stages/stage23/";
constexpr Vec2 catSize{208, 240};
constexpr Vec2 streetCatSize{182, 210};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 holeAt{80, -405};
// In the hole: the cat's feet below the opening's middle, under its front half.
constexpr Vec2 kittenInHole{0, 36};
constexpr Vec2 catInHole{0, 57};

// A cat the trapdoor brings gives a little hop as it appears.
class HopOnShow : public Component {
public:
    void Start() override { gameObject->GetComponent<Animator>()->Play("Pop"); }
};

GameObject* HoleCat(Scene& s, GameObject& hole, const std::string& name, Vec2 at, const std::string& sprite,
                    Vec2 size) {
    GameObject* c = Kit::Picture(s, name, &hole, at, sprite, size).gameObject;
    c->AddComponent<Animator>()->State("Pop").Hop(0.0, c, 40, 0.12);
    c->AddComponent<HopOnShow>();
    c->SetActive(false);
    return c;
}

// The trapdoor: its opening and flung-up lid, the cats in it, and the front rim over their feet.
GameObject& Trapdoor(Scene& s, GameObject& room, Stage23Manager& ctrl) {
    GameObject& hole = Kit::Node(s, "hole", &room, holeAt);
    Kit::Picture(s, "holeBack", &hole, {0, 40}, art + "hole");
    ctrl.catBlack = HoleCat(s, hole, "catBlack", catInHole, "kit/cats/kuro_normal_left", streetCatSize);
    ctrl.catWhite = HoleCat(s, hole, "catWhite", catInHole, "kit/cats/siro_normal_left", streetCatSize);
    ctrl.cat = HoleCat(s, hole, "cat", kittenInHole, "kit/cats/kitten_normal_left", kittenSize);
    Kit::Picture(s, "holeRim", &hole, {0, 40}, art + "hole_rim");
    return hole;
}

// The calico mother watches the show from the pavement.
GameObject& CatGroup(Scene& s, GameObject& room, Stage23Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &room, {-330, -372});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", catSize).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {70, 165}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* kitten = ctrl.cat;
    // The kitten leaps out of the trapdoor to its mother's side; both are delighted.
    const Vec3 landing{-250, 11, 0};
    anim->OnTrue("OK")
        .MoveTo(0.0, kitten, {-130, 150, 0}, 0.25)
        .MoveTo(0.25, kitten, landing, 0.25)
        .SpriteSwap(0.5, kitten, "kit/cats/kitten_happy_left")
        .SpriteSwap(0.5, mother, "kit/cats/mike_happy")
        .Hop(0.7, mother, 36)
        .Hop(0.9, kitten, 30);
    // The wrong cat: she startles and backs off; as it turns angry it bristles with a hop.
    anim->OnTrue("Fail1")
        .Show(0.0, surprise)
        .MoveBy(0.0, mother, {-30, 30, 0}, 0.12)
        .MoveBy(0.12, mother, {-30, -30, 0}, 0.12)
        .SpriteSwap(1.1, mother, "kit/cats/mike_angry")
        .Hop(1.1, ctrl.catBlack, 36)
        .Hop(1.1, ctrl.catWhite, 36);
    return group;
}

void ShowStreet(StageSceneBuilder& b, Stage23Manager& ctrl) {
    Scene& s = b.scene;
    Stage23Manager* c = &ctrl;
    GameObject& room = b.CentreRoom(art + "street");

    // The three things on the table, each a tap, each with its answer mark over it.
    Kit::PictureButton(s, "hat", &room, {-250, 105}, {220, 190}, art + "hat", "OnTapHat", [c] { c->OnTapHat(); });
    Kit::PictureButton(s, "egg", &room, {0, 85}, {140, 170}, art + "egg", "OnTapEgg", [c] { c->OnTapEgg(); });
    Kit::PictureButton(s, "cup", &room, {250, 82}, {210, 150}, art + "cup", "OnTapCup", [c] { c->OnTapCup(); });
    ctrl.kigo[0] = Kit::Picture(s, "kigo[0]", &room, {-250, 105}, art + "mark_wrong").gameObject;
    ctrl.kigo[1] = Kit::Picture(s, "kigo[1]", &room, {0, 85}, art + "mark_wrong").gameObject;
    ctrl.kigo[2] = Kit::Picture(s, "kigo[2]", &room, {250, 82}, art + "mark_right").gameObject;

    ctrl.hole = &Trapdoor(s, room, ctrl);
    ctrl.parentCat = &CatGroup(s, room, ctrl);
}

void BuildStage23(StageSceneBuilder& b) {
    auto& ctrl = b.Controller<Stage23Manager>();
    ShowStreet(b, ctrl);
    b.RightRoom(art + "street_right");
    ctrl.catClear = Kit::Picture(b.scene, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(23, BuildStage23);
}  // namespace
