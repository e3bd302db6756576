// Stage 21: one long street over three rooms 1080 units apart, slid by the stage itself.
// Room 0: the cat family waits on the far pavement; a manhole cover leans against a wall.
// Room 1: the crossing, the cars' light on its pole, the walkers' light with its yellow
// push-button box. Room 2: an open hole in the near pavement, and beyond it the kitten
// hiding behind a bush. START runs the family along the street, the view following them.
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "shell/sound_controller.h"
#include "stages/stage21.h"

namespace {
const std::string art = "image/Stages/stage21/";
constexpr float roomWidth = 1080;  // the rooms of this street sit side by side, a screen apart
constexpr Vec2 motherAt{-180, 120};
constexpr Vec2 siblingAt{-330, 95};
constexpr Vec2 motherSize{156, 180};
constexpr Vec2 siblingSize{120, 139};
constexpr Vec2 holeAt{120, -470};  // in room 2
constexpr Vec2 kittenAt{400, -400};

// The family on the far pavement: the calico mother and the kitten's sister.
struct Family {
    GameObject* group;
    GameObject* mother;
    GameObject* sibling;
};

Family MakeFamily(StageSceneBuilder& b, const std::string& name, GameObject* parent) {
    Scene& s = b.scene;
    GameObject& group = Kit::Node(s, name, parent);
    GameObject* mother =
        Kit::Picture(s, b.FreeName("mike"), &group, motherAt, "kit/cats/mike_normal", motherSize).gameObject;
    GameObject* sibling =
        Kit::Picture(s, b.FreeName("mike2"), &group, siblingAt, "kit/cats/mike2_normal", siblingSize).gameObject;
    return {&group, mother, sibling};
}

// A running step: both cats bob every fifth of a second.
void Run(Clip& clip, double from, double to, const Family& f) {
    for (double t = from; t + 0.16 <= to + 1e-9; t += 0.2)
        for (GameObject* c : {f.mother, f.sibling}) clip.MoveBy(t, c, {0, 18, 0}, 0.1).MoveBy(t + 0.1, c, {0, -18, 0}, 0.1);
}

// Along the far pavement to the crossing, the view sliding with them into room 1.
void ToCrossing(Clip& clip, const Family& f, GameObject* walls) {
    clip.MoveBy(0.0, f.group, {roomWidth, 0, 0}, 1.5).MoveBy(0.0, walls, {-roomWidth, 0, 0}, 1.5);
    clip.MoveBy(1.5, f.group, {180, 0, 0}, 0.3);
    Run(clip, 0.0, 1.8, f);
}

// Over the crossing on green and along the near pavement into room 2, up to the hole.
void OverCrossing(Clip& clip, const Family& f, GameObject* walls) {
    clip.MoveBy(1.8, f.group, {0, -550, 0}, 0.8);
    clip.MoveBy(2.6, f.group, {roomWidth, 0, 0}, 1.5).MoveBy(2.6, walls, {-roomWidth, 0, 0}, 1.5);
    Run(clip, 1.8, 4.1, f);
}

void Room1(Scene& s, GameObject& room, Stage21Manager& ctrl) {
    Stage21Manager* c = &ctrl;
    Kit::Picture(s, "carSignal", &room, {250, 360}, art + "signal_pole");
    ctrl.signal_red = Kit::Picture(s, "signal_red", &room, {250, 560}, "kit/props/signal_car_red").gameObject;
    ctrl.signal_red->SetActive(false);  // the cars have green until the button is pressed
    Kit::Picture(s, "walkSignal", &room, {-260, 240}, "kit/props/signal_ped_red");
    ctrl.signal_green = Kit::Picture(s, "signal_green", &room, {-260, 240}, "kit/props/signal_ped_green").gameObject;
    ctrl.signalY_on = Kit::Picture(s, "signalY_on", &room, {-260, 110}, art + "button_on", {100, 145}).gameObject;
    ctrl.signalY_off = Kit::PictureButton(s, "signalY_off", &room, {-260, 110}, {100, 145}, art + "button_off",
                                          "OnTapSignal", [c] { c->OnTapSignal(); })
                           .gameObject;
}

GameObject& Room2(Scene& s, StageSceneBuilder& b, GameObject& room, Stage21Manager& ctrl) {
    Kit::Picture(s, "cone", &room, {-40, -375}, art + "cone", {88, 120});
    Kit::Picture(s, "cone-2", &room, {285, -375}, art + "cone", {88, 120});
    b.DropTarget<Hole>(room, holeAt, {300, 120}, "kit/props/manhole_open");
    ctrl.manhole1 = Kit::Picture(s, "manhole1", &room, holeAt, "kit/props/manhole_closed").gameObject;
    GameObject& kitten = *Kit::Picture(s, "kitten", &room, kittenAt, "kit/cats/kitten_normal_left", {150, 173}).gameObject;
    Kit::Picture(s, "bush", &room, {430, -480}, art + "bush");
    return kitten;
}

// The run, drawn over all three rooms. Each clip ends the stage through the outcome
// controller at its last key.
GameObject& RunAnimation(StageSceneBuilder& b, GameObject& walls, GameObject* kitten, GameObject* found) {
    Scene& s = b.scene;
    FinishManagr* fm = &b.finishManagr();
    GameObject& run = Kit::Node(s, "animater", &walls);
    Family f = MakeFamily(b, "family", &run);
    GameObject* surprise =
        Kit::Picture(s, "surprise", f.group, {motherAt.x + 60, motherAt.y + 150}, "kit/props/surprise", {90, 112})
            .gameObject;
    surprise->SetActive(false);
    // The car that does not stop at its green light, waiting out of sight right of the crossing.
    GameObject* car = Kit::Picture(s, "car", &run, {roomWidth + 820, -170}, "kit/props/car_blue").gameObject;
    car->SetActive(false);
    const Vec2 hole{2 * roomWidth + holeAt.x, holeAt.y};
    GameObject* mole = Kit::Picture(s, "mole", &run, {hole.x, hole.y + 45}, art + "mole").gameObject;
    GameObject* rim = Kit::Picture(s, "moleRim", &run, hole, art + "rim").gameObject;
    mole->SetActive(false);
    rim->SetActive(false);
    GameObject* w = &walls;

    Animator* anim = run.AddComponent<Animator>();
    // Green for the walkers, the hole covered: over the cover to the kitten.
    Clip& ok = anim->OnTrue("OK");
    ToCrossing(ok, f, w);
    OverCrossing(ok, f, w);
    ok.MoveBy(4.1, f.group, {150, 0, 0}, 0.4);
    Run(ok, 4.1, 4.5, f);
    ok.SpriteSwap(4.5, kitten, "kit/cats/kitten_happy_left")
        .MoveBy(4.5, kitten, {-70, 40, 0}, 0.3)
        .SpriteSwap(4.5, f.mother, "kit/cats/mike_happy")
        .SpriteSwap(4.6, f.sibling, "kit/cats/mike2_happy")
        .Hop(4.8, f.mother, 40)
        .Show(5.2, found)
        .At(5.2, [] { PlaySE(4); })
        .At(6.2, [fm] { fm->ClearGame(); });

    // Green for the walkers but the hole open: a mole pops out in front of them.
    Clip& fail2 = anim->OnTrue("Fail2");
    ToCrossing(fail2, f, w);
    OverCrossing(fail2, f, w);
    fail2.MoveBy(4.1, f.group, {30, 0, 0}, 0.2)
        .Show(4.3, mole)
        .Show(4.3, rim)
        .MoveBy(4.3, mole, {0, 30, 0}, 0.2)
        .At(4.3, [] { PlaySE(7); })
        .Show(4.5, surprise)
        .MoveBy(4.5, f.group, {-120, 0, 0}, 0.25)
        .SpriteSwap(4.5, f.mother, "kit/cats/mike_angry")
        .SpriteSwap(4.5, f.sibling, "kit/cats/mike2_angry")
        .SpriteSwap(4.7, kitten, "kit/cats/kitten_angry_left")
        .At(6.0, [fm] { fm->failedGame2(); });

    // Red for the walkers: one step onto the crossing and the car rushes through.
    Clip& fail1 = anim->OnTrue("Fail1");
    ToCrossing(fail1, f, w);
    fail1.MoveBy(1.8, f.group, {0, -70, 0}, 0.2)
        .Show(1.8, car)
        .MoveBy(1.9, car, {-1500, 0, 0}, 0.6)
        .At(1.9, [] { PlaySE(25); })
        .Show(2.1, surprise)
        .MoveBy(2.1, f.group, {0, 90, 0}, 0.2)
        .SpriteSwap(2.1, f.mother, "kit/cats/mike_angry")
        .SpriteSwap(2.1, f.sibling, "kit/cats/mike2_angry")
        .At(3.6, [fm] { fm->failedGame5(); });
    return run;
}

void BuildStage21(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& room0 = b.CentreRoom(art + "room0");
    GameObject& room1 = b.RightRoom(art + "room1");
    room1.localPosition = {roomWidth, 0, 0};
    GameObject& walls = *b.canvusUI().PanleWalls;
    GameObject& room2 = Kit::Node(s, "RightRoom2", &walls, {2 * roomWidth, 0}, {1080, 1920});
    room2.AddComponent<Image>()->SetSprite(art + "room2");

    auto& ctrl = b.Controller<Stage21Manager>();
    Stage21Manager* c = &ctrl;
    ctrl.PanleWalls = &walls;
    ctrl.panel->SetActive(false);  // the controller only ever raises it, at START

    // Room 0: the family waiting, the cover against the wall by the road-works notice.
    Kit::Picture(s, "notice", &room0, {110, 190}, "kit/props/sign_notice", {150, 270});
    b.Pickup("Manhole", Item::object1, room0, {270, 125}, art + "cover");
    ctrl.before = MakeFamily(b, "before", &room0).group;
    Room1(s, room1, ctrl);
    GameObject* kitten = &Room2(s, b, room2, ctrl);

    b.Icon<Manhole>("Manhole", IconManager::Icon::Icon1, art + "cover")
        .Uses({{&Hole::correct, Call(&Stage21Manager::AttachManholetoHole)}});

    // START sits bottom left, where none of the three rooms has anything to tap.
    b.StartButton(ctrl, {-300, -470}, {0, 300}, "OnTapCat", [c] { c->OnTapCat(); });
    GameObject* found = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
    found->SetActive(false);
    ctrl.animater = &RunAnimation(b, walls, kitten, found);

    // The arrows are the room navigation's own, rebound to this street's three rooms, so
    // that its OffButton still hides them when the run starts.
    CanvusUI& nav = b.canvusUI();
    ctrl.ButtonRight = nav.ButtonRight;
    ctrl.ButtonLeft = nav.ButtonLeft;
    Button* right = nav.ButtonRight->GetComponent<Button>();
    right->onClick.clear();
    right->AddListener("PushButtonRight", [c] { c->PushButtonRight(); });
    Button* left = nav.ButtonLeft->GetComponent<Button>();
    left->onClick.clear();
    left->AddListener("PushButtonLeft", [c] { c->PushButtonLeft(); });
}

StageEntry entry(21, BuildStage21);
}  // namespace
