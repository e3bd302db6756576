// Stage 3, the first microgame: road works have left a hole in the pavement and its
// cover stands against the wall on the right. After START the cat family walks along
// the pavement, over the hole.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/how_to_play_window.h"
#include "scenes/stage_builder.h"
#include "stages/stage03.h"

namespace {
const std::string art = "image/Stages/stage03/";
constexpr Vec2 holeAt{90, -330};
const Color ink = Color::Hex("#3b2f2f");
const Color orange = Color::Hex("#ff9f68");

// A walking step: every cat bobs up and down each quarter second.
void Walk(Clip& clip, double from, double to, const std::vector<GameObject*>& cats) {
    for (double t = from; t + 0.2 <= to + 1e-9; t += 0.25)
        for (GameObject* c : cats) clip.MoveBy(t, c, {0, 16}, 0.12).MoveBy(t + 0.125, c, {0, -16}, 0.12);
}

// Plays the family's walk-in when START first shows it (the controller hides the group
// until then, so Start runs at that moment).
class WalkIn : public Component {
public:
    void Start() override { gameObject->GetComponent<Animator>()->Play("WalkIn"); }
};

// The black cat leads, the calico mother follows, the kitten trots behind.
GameObject& CatFamily(Scene& s, GameObject& street, Stage3Manager& ctrl) {
    GameObject& group = Kit::Node(s, "catParent", &street, {-400, 0});
    GameObject* g = &group;
    GameObject* kuro = Kit::Picture(s, "kuro", &group, {-190, -290}, "kit/cats/kuro_normal", {156, 180}).gameObject;
    GameObject* mike = Kit::Picture(s, "mike", &group, {-320, -290}, "kit/cats/mike_normal", {156, 180}).gameObject;
    GameObject* kitten = Kit::Picture(s, "catCh", &group, {-450, -300}, "kit/cats/kitten_normal", {160, 184}).gameObject;
    ctrl.catCh = kitten;
    std::vector<GameObject*> cats{kuro, mike, kitten};

    Animator* anim = group.AddComponent<Animator>();
    // In from the left edge while the START caption shows; "OK" or "Fail" takes over 0.5 s
    // after the caption, with the family just short of the hole.
    Clip& in = anim->State("WalkIn");
    in.MoveTo(0.0, g, {0, 0}, 2.3);
    Walk(in, 0.0, 2.3, cats);
    in.Length(2.3);
    group.AddComponent<WalkIn>();
    // Over the covered hole and away.
    Clip& ok = anim->OnTrue("OK");
    ok.SpriteSwap(0.0, kitten, "kit/cats/kitten_happy").MoveTo(0.0, g, {1100, 0}, 1.5);
    Walk(ok, 0.0, 1.5, cats);
    // Up to the open hole: the mole pops out and the family jumps back, cross.
    Clip& fail = anim->OnTrue("Fail");
    fail.MoveTo(0.0, g, {130, 0}, 0.5);
    Walk(fail, 0.0, 0.5, cats);
    fail.SpriteSwap(0.5, kuro, "kit/cats/kuro_angry")
        .SpriteSwap(0.5, mike, "kit/cats/mike_angry")
        .SpriteSwap(0.5, kitten, "kit/cats/kitten_angry")
        .MoveBy(0.5, g, {-120, 0}, 0.25);
    for (GameObject* c : cats) fail.Hop(0.5, c, 50, 0.12);
    return group;
}

void HowToPlay(Scene& s, Stage3Manager& ctrl) {
    Stage3Manager* c = &ctrl;
    HowToPlayWindow w = BuildHowToPlayWindow(s, [c] { c->CloseHow(); });
    ctrl.howToplaypanel = w.howToplaypanel;
    ctrl.howToplay = w.howToplay;
    ctrl.chutorial = w.chutorial;
    ctrl.minigameText = w.heading;
    w.heading->gameObject->name = "minigameText";
    // The heading keeps one line in both languages ("ミニゲームステージ！" is the long one); the START
    // badge sits under it, and the three rows move down to make room.
    w.heading->fontSize = 56;
    w.heading->gameObject->localPosition = {0, 465, 0};
    w.chutorial->localPosition = {0, -70, 0};
    GameObject& badge = *Kit::Picture(s, "miniStartBadge", w.howToplay, {0, 365}, "UI/kit/button_small", {200, 100})
                             .gameObject;
    ctrl.miniStart = &Kit::Label(s, "miniStart", &badge, {0, 4}, {190, 80}, "", 36, Color::White());
    ctrl.miniStart->bold = true;
    ctrl.text1 = w.line[0];
    ctrl.text2 = w.line[1];
    ctrl.text3 = w.line[2];

    // Tap: a finger on the cover. Put: the cover slides onto the hole. Start: a finger on START.
    Kit::Picture(s, "demoCover", w.picture[0], {-20, 0}, art + "cover", {110, 133});
    GameObject* hand1 = Kit::Picture(s, "demoHand", w.picture[0], {40, -40}, "image/Stages/stage01/hand", {90, 112})
                            .gameObject;
    Kit::Picture(s, "demoHole", w.picture[1], {0, -30}, "kit/props/manhole_open", {200, 80});
    GameObject* lid = Kit::Picture(s, "demoLid", w.picture[1], {0, 60}, "kit/props/manhole_closed", {200, 80}).gameObject;
    Kit::Picture(s, "demoStart", w.picture[2], {0, 0}, "UI/kit/button_small", {200, 100});
    GameObject* hand3 = Kit::Picture(s, "demoHand-2", w.picture[2], {50, -50}, "image/Stages/stage01/hand", {90, 112})
                            .gameObject;
    w.anim->OnTrue("HowToPlay2")
        .ScaleTo(0.0, hand1, {0.85f, 0.85f, 1}, 0.2)
        .ScaleTo(0.3, hand1, {1, 1, 1}, 0.2)
        .MoveTo(0.0, lid, {0, 60}, 0.05)
        .MoveTo(0.3, lid, {0, -30}, 0.6)
        .ScaleTo(1.1, hand3, {0.85f, 0.85f, 1}, 0.2)
        .ScaleTo(1.4, hand3, {1, 1, 1}, 0.2)
        .Length(1.8)
        .Loop();
}

void BuildStage3(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    auto& ctrl = b.Controller<Stage3Manager>();

    b.Pickup("Manhole", Item::object1, street, {400, -180}, art + "cover");
    ctrl.hole = &b.DropTarget<Hole>(street, holeAt, {300, 120}, "kit/props/manhole_open");
    // The mole rises out of the hole: its base sits inside, under the hole's front rim.
    ctrl.mogura = Kit::Picture(s, "mogura", &street, {holeAt.x, holeAt.y + 72}, art + "mole").gameObject;
    Kit::Picture(s, "holeRim", &street, holeAt, art + "rim");
    ctrl.manhole = Kit::Picture(s, "manhole", &street, holeAt, "kit/props/manhole_closed").gameObject;
    ctrl.catParent = &CatFamily(s, street, ctrl);

    b.Icon<Manhole>("Manhole", IconManager::Icon::Icon1, art + "cover")
        .Uses({{&Hole::correct, Call(&Stage3Manager::AttachManhole)}});

    Stage3Manager* c = &ctrl;
    b.StartButton(ctrl, {300, -470}, {0, 250}, "OnTapCat", [c] { c->OnTapCat(); }, art + "start_caption", orange);
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
    HowToPlay(s, ctrl);
}

StageEntry entry(3, BuildStage3);
}  // namespace
