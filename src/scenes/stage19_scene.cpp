// Stage 19: a ladder lottery painted on a block wall at a street festival. Four coloured
// buttons start the runs; each run ends at one of four cat flaps at the foot of the wall.
// Tails show under three of them (black, white, the kitten's stripes); a grey calico sits
// in front of the fourth. The right room has a notice with the lost kitten's picture.
#include <array>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage19.h"

namespace {
const std::string art = "image/Stages/stage19/";

// The runs start at the top of these lines (design x) and end at the flaps below them.
constexpr std::array<float, 4> lines{-300, -100, 100, 300};
constexpr float buttonY = 500;
constexpr float flapY = -240;
constexpr float catY = -255;
constexpr Vec2 catSize{160, 185};
constexpr int flapOfLine[4] = {2, 3, 0, 1};  // where each line's run ends

// The path of each run, from the top of its line to its flap, as the street's ladder is
// drawn: start line -> points.
const std::vector<Vec2> runs[4] = {
    {{-300, 430}, {-300, 360}, {-100, 360}, {-100, 220}, {100, 220}, {100, 50}, {300, 50}, {300, -100},
     {100, -100}, {100, -150}},
    {{-100, 430}, {-100, 360}, {-300, 360}, {-300, 130}, {-100, 130}, {-100, -20}, {100, -20}, {100, -100},
     {300, -100}, {300, -150}},
    {{100, 430}, {100, 300}, {300, 300}, {300, 50}, {100, 50}, {100, -20}, {-100, -20}, {-100, -80},
     {-300, -80}, {-300, -150}},
    {{300, 430}, {300, 300}, {100, 300}, {100, 220}, {-100, 220}, {-100, 130}, {-300, 130}, {-300, -80},
     {-100, -80}, {-100, -150}},
};

// A paw token runs the chosen line while the start caption shows (0.5 s to 1.8 s after the
// tap); the tail under the flap it runs to goes in as that flap opens.
void RunClip(Clip& clip, GameObject* token, const std::vector<Vec2>& run, GameObject* tail) {
    float length = 0;
    for (size_t i = 1; i < run.size(); ++i) {
        Vec2 d = run[i] - run[i - 1];
        length += std::abs(d.x) + std::abs(d.y);
    }
    const double start = 0.5, travel = 1.2;
    clip.MoveTo(0.0, token, run.front(), 0).Show(start, token);
    if (tail) clip.Hide(start, tail);
    double t = start;
    for (size_t i = 1; i < run.size(); ++i) {
        Vec2 d = run[i] - run[i - 1];
        double seg = travel * (std::abs(d.x) + std::abs(d.y)) / length;
        clip.MoveTo(t, token, run[i], seg);
        t += seg;
    }
    clip.Hide(start + travel + 0.1, token);
}

// The calico mother on the pavement in front of the flaps.
GameObject& CatGroup(Scene& s, GameObject& street, Stage19Manager& ctrl) {
    GameObject& group = Kit::Node(s, "parentCat", &street, {0, -450});
    GameObject* mother = Kit::Picture(s, "mother", &group, {0, 0}, "kit/cats/mike_normal", {190, 219}).gameObject;
    GameObject* surprise = Kit::Picture(s, "surprise", &group, {30, 160}, "kit/props/surprise").gameObject;
    surprise->SetActive(false);

    Animator* anim = group.AddComponent<Animator>();
    GameObject* g = &group;
    // Red and blue: a grown cat comes out of the flap and she jumps back.
    anim->OnTrue("Fail1")
        .Show(0.0, surprise)
        .Hop(0.0, mother, 40)
        .MoveBy(1.1, g, {0, -40}, 0.2);
    // Yellow: she goes up to the grey calico, which dashes off; she runs after it.
    anim->OnTrue("Fail2")
        .SpriteSwap(0.0, mother, "kit/cats/mike_normal_left")
        .MoveBy(0.0, g, {-50, 40}, 0.6)
        .Show(1.0, surprise)
        .Hide(1.5, surprise)
        .MoveBy(1.5, g, {-700, 0}, 0.6);
    // Green: the kitten; she runs to it and both are happy.
    anim->OnTrue("OK")
        .SpriteSwap(0.0, mother, "kit/cats/mike_happy")
        .MoveBy(0.0, g, {160, 60}, 0.8)
        .SpriteSwap(0.8, ctrl.cat, "kit/cats/kitten_happy_left")
        .Hop(0.9, ctrl.cat, 40)
        .Hop(0.9, mother, 30);
    return group;
}

void BuildStage19(StageSceneBuilder& b) {
    Scene& s = b.scene;
    GameObject& street = b.CentreRoom(art + "street");
    b.RightRoom(art + "street_right");
    auto& ctrl = b.Controller<Stage19Manager>();
    Stage19Manager* c = &ctrl;

    // Tails under three flaps tell who waits there; the fourth cat sits in front of its own.
    GameObject* tails[4] = {
        Kit::Picture(s, "tailBlack", &street, {lines[0] + 50, flapY - 90}, art + "tail_black").gameObject,
        nullptr,
        Kit::Picture(s, "tailWhite", &street, {lines[2] + 50, flapY - 90}, art + "tail_white").gameObject,
        Kit::Picture(s, "tailKitten", &street, {lines[3] + 50, flapY - 90}, art + "tail_kitten").gameObject,
    };
    // The flap at the end of the chosen run swings open.
    ctrl.hole = Kit::Picture(s, "hole", &street, {lines[0], flapY}, art + "hole").gameObject;

    // Who waits at each flap: flap 0 the black cat, 1 the grey calico (in plain view), 2 the
    // white cat, 3 the kitten.
    ctrl.catBlack = Kit::Picture(s, "catBlack", &street, {lines[0], catY}, "kit/cats/kuro_normal", catSize).gameObject;
    ctrl.catWhite =
        Kit::Picture(s, "catWhite", &street, {lines[2], catY}, "kit/cats/siro_normal_left", catSize).gameObject;
    ctrl.cat = Kit::Picture(s, "cat", &street, {lines[3], catY + 10}, "kit/cats/kitten_normal_left", {140, 161})
                   .gameObject;
    ctrl.catDash =
        Kit::Picture(s, "catDash", &street, {lines[1], catY}, "kit/cats/mike2_normal", {150, 173}).gameObject;
    GameObject* dust = Kit::Picture(s, "dust", &street, {lines[1] + 40, catY - 70}, art + "dust").gameObject;
    dust->SetActive(false);
    Animator* dash = ctrl.catDash->AddComponent<Animator>();
    GameObject* d = ctrl.catDash;
    dash->OnTrue("Dash")
        .SpriteSwap(0.0, d, "kit/cats/mike2_angry_left")
        .Hop(0.0, d, 50, 0.12)
        .Show(0.25, dust)
        .MoveBy(0.25, d, {-700, 0}, 0.45)
        .Hide(0.9, dust);

    ctrl.parentCat = &CatGroup(s, street, ctrl);

    // The runner's clips, one per line, on a node that stays active.
    GameObject& ladder = Kit::Node(s, "ladderRun", &street);
    GameObject* token = Kit::Picture(s, "runner", &ladder, runs[0].front(), art + "runner").gameObject;
    token->SetActive(false);
    Animator* run = ladder.AddComponent<Animator>();
    for (int i = 0; i < 4; ++i) RunClip(run->State("Run" + std::to_string(i)), token, runs[i], tails[flapOfLine[i]]);

    // The buttons, in the order red, blue, yellow, green; each sits on top of its line.
    struct Colour {
        const char* op;
        const char* sprite;
        int line;  // the line it starts
        void (Stage19Manager::*tap)();
    };
    const Colour colours[4] = {
        {"OnTapRed", "button_red", 2, &Stage19Manager::OnTapRed},
        {"OnTapBlue", "button_blue", 0, &Stage19Manager::OnTapBlue},
        {"OnTapYellow", "button_yellow", 3, &Stage19Manager::OnTapYellow},
        {"OnTapGreen", "button_green", 1, &Stage19Manager::OnTapGreen},
    };
    for (int i = 0; i < 4; ++i) {
        const Colour& col = colours[i];
        GameObject* hole = ctrl.hole;
        Vec2 flap{lines[flapOfLine[col.line]], flapY};
        std::string state = "Run" + std::to_string(col.line);
        auto tap = col.tap;
        ctrl.buttons.push_back(Kit::PictureButton(s, "buttons[" + std::to_string(i) + "]", &street,
                                                  {lines[col.line], buttonY}, {120, 126}, art + col.sprite, col.op,
                                                  [c, hole, flap, run, state, tap] {
                                                      hole->localPosition = flap;
                                                      run->Play(state);
                                                      (c->*tap)();
                                                  })
                                   .gameObject);
    }

    b.StartCaption(ctrl, {0, 660});
    ctrl.catClear = Kit::Picture(s, "catClear", &b.UiLayer(), {0, 200}, art + "found").gameObject;
}

StageEntry entry(19, BuildStage19);
}  // namespace
