// Stage 4: a house door, a garden tree and a telephone pole. Paw prints on the pavement
// tell which is which: black ones lead to the door, white ones to the tree, the kitten's
// brown ones to the pole.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage04.h"

namespace {
const std::string art = "image/Stages/stage04/";

// The calico mother and a sibling looking for the kitten; the clips walk them to what was tapped.
GameObject& CatGroup(Scene& s, GameObject& street, Stage4Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {-420, -400});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", {208, 240}).gameObject;
    GameObject* sibling = Kit::Picture(s, "sibling", &group, {120, -40}, "kit/cats/mike2_normal", {140, 162}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {40, 170}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    GameObject* kitten = ctrl.catCh;
    // To the pole: the kitten steps out and the family meets it.
    anim->OnTrue("OK")
        .SpriteSwap(0.0, mother, "kit/cats/mike_happy")
        .MoveBy(0.0, g, {560, 80}, 1.2)
        .MoveBy(0.0, kitten, {-30, 0}, 0.5)
        .SpriteSwap(0.5, kitten, "kit/cats/kitten_happy_left")
        .SpriteSwap(1.0, sibling, "kit/cats/mike2_happy");
    // To the door: the black cat inside turns angry and the family jumps back.
    anim->OnTrue("Fail1")
        .MoveBy(0.0, g, {90, 90}, 0.6)
        .Show(1.0, surprise)
        .MoveBy(1.0, g, {-120, -80}, 0.25)
        .SpriteSwap(1.0, sibling, "kit/cats/mike2_angry");
    // To the tree: the white cat behind it turns angry.
    anim->OnTrue("Fail2")
        .MoveBy(0.0, g, {150, 80}, 0.6)
        .Show(1.0, surprise)
        .MoveBy(1.0, g, {-120, -80}, 0.25)
        .SpriteSwap(1.0, sibling, "kit/cats/mike2_angry");
    return group;
}

void BuildStage4(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage4Manager>();
    Stage4Manager* c = &ctrl;

    // The door: the doorway with the black cat behind the closed door.
    ctrl.door_open = Kit::Picture(s, "door_open", &street, {-330, 10}, "kit/props/door_open").gameObject;
    ctrl.catBlack = Kit::Picture(s, "catBlack", &street, {-316, -78}, "kit/cats/kuro_normal", {182, 210}).gameObject;
    ctrl.door_close = Kit::PictureButton(s, "door_close", &street, {-330, 10}, {240, 400}, "kit/props/door_closed",
                                         "TapDoor", [c] { c->TapDoor(); })
                          .gameObject;

    // The tree, with the white cat hiding in its leaves.
    ctrl.catWhite =
        Kit::Picture(s, "catWhite", &street, {-60, -135}, "kit/cats/siro_normal_left", {182, 210}).gameObject;
    ctrl.tree = Kit::PictureButton(s, "tree", &street, {20, 60}, {420, 600}, art + "tree", "TapTree",
                                   [c] { c->TapTree(); })
                    .gameObject;

    // The pole, with the kitten behind it.
    ctrl.catCh = Kit::Picture(s, "catCh", &street, {340, -214}, "kit/cats/kitten_normal_left", {150, 173}).gameObject;
    Kit::PictureButton(s, "denchu", &street, {390, 150}, {200, 900}, "kit/props/pole", "TapDenchu",
                       [c] { c->TapDenchu(); });

    ctrl.parentCat = &CatGroup(s, street, ctrl);
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "cat_clear").gameObject;
}

StageEntry entry(4, BuildStage4);
}  // namespace
