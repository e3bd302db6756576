// The stage select: a 5 x 6 grid of stage buttons under the preview, the cat, the way
// back to the title, the opening replay, the links and the sound settings.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/camera_rig.h"
#include "scenes/kit.h"
#include "scenes/localized.h"
#include "scenes/registry.h"
#include "shell/select_manager.h"

namespace {
const Color kInk = Color::Hex("#3b2f2f");
const Color kPlain = Color::White(240.0f / 255.0f);
constexpr int kStages = 30;
constexpr int kColumns = 5;
constexpr float kStepX = 190, kStepY = 160;
// Centre of the top-left button. Five columns 190 apart run from -380 to 380, evenly about the
// canvas centre, and six rows 160 apart go from 290 down to -510. Another stage count or step
// needs a new origin to stay centred.
constexpr float kGridLeft = -380, kGridTop = 290;
constexpr float kButton = 140;

// Creates the button with a blank caption, then gives that caption both wordings through Localize,
// so callers pass the Japanese text first and the English second.
Button& SmallButton(Scene& s, const char* name, GameObject* parent, Vec2 pos, const char* op,
                    std::function<void()> call, const char* ja, const char* en, int fontSize = 36,
                    Vec2 size = {240, 120}) {
    Button& b = Kit::PictureButton(s, name, parent, pos, size, "UI/kit/button_small", op, std::move(call), " ",
                                   fontSize);
    Localize(*CaptionOf(b), ja, en);
    return b;
}

// Fills three parallel lists in stage order: index i of buttonsYet, buttonsClear and
// buttonsClearText belongs to stage i + 1. Each stage gets a lock picture and a button at the same
// spot, and nothing here hides either one.
void BuildGrid(Scene& s, GameObject* parent, SelectManager* m) {
    // Centred on the grid: the middle of rows 290 and -510 is -110. The buttons cover 900 x 940
    // (760 + 140 by 800 + 140), which leaves a margin inside 1000 x 1010.
    Image& board = Kit::Picture(s, "GridBoard", parent, {0, -110}, "UI/kit/panel", {1000, 1010});
    board.color = Color::White(0.9f);
    for (int i = 0; i < kStages; ++i) {
        int stage = i + 1;
        const std::string index = std::string("[").append(std::to_string(i)).append("]");  // "[" + … trips a false -Wrestrict in g++ 12
        // Fills row by row from the top left, and the row needs integer division. For i = 7 (stage
        // 8) the column is 2 and the row 1, giving x = -380 + 380 = 0 and y = 290 - 160 = 130.
        Vec2 pos{kGridLeft + (i % kColumns) * kStepX, kGridTop - (i / kColumns) * kStepY};
        Image& yet = Kit::Picture(s, "buttonsYet" + index, parent, pos, "UI/kit/lock", {kButton, kButton}, kPlain);
        // The handler copies the stage number, as the loop's variable is gone by the time of a
        // tap.
        Button& b = Kit::PictureButton(s, "buttonsClear" + index, parent, pos, {kButton, kButton}, "UI/kit/stage_button",
                                       "GoGameStage(" + std::to_string(stage) + ")",
                                       [m, stage] { m->GoGameStage(stage); });
        b.gameObject->GetComponent<Image>()->color = kPlain;
        Text& label = Kit::Label(s, "buttonsClearText" + index, b.gameObject, {0, 0}, {kButton, kButton},
                                 std::to_string(stage), 60, Color::Black());
        label.bold = true;
        m->buttonsYet.push_back(yet.gameObject);
        m->buttonsClear.push_back(b.gameObject);
        m->buttonsClearText.push_back(&label);
    }
}

// A hop with a smile; the cat's "Play" reaction and its "anim" state are the same clip.
void AuthorCatHop(Clip& clip, GameObject* cat, Vec2 home) {
    // Two hops: up 70 and back by 0.36 s, then up 30 from 0.4 s and back by 0.64 s. The happy face
    // stays until 0.8 s. Positions are absolute, so home must be where the cat was placed.
    clip.SpriteSwap(0.0, cat, "kit/cats/kuro_happy")
        .MoveTo(0.0, cat, {home.x, home.y + 70}, 0.18)
        .MoveTo(0.18, cat, {home.x, home.y}, 0.18)
        .MoveTo(0.4, cat, {home.x, home.y + 30}, 0.12)
        .MoveTo(0.52, cat, {home.x, home.y}, 0.12)
        .SpriteSwap(0.8, cat, "kit/cats/kuro_normal");
}

void BuildSettings(Scene& s, GameObject* parent, SelectManager* m) {
    GameObject& panel = Kit::Node(s, "imageSettings", parent);
    Kit::Cover(s, "imageSettingsCover", &panel, Color::Black(0.45f));
    Kit::Picture(s, "imageSettingsPanel", &panel, {0, 0}, "UI/kit/panel_small", {800, 560});
    Localize(Kit::Label(s, "imageSettingsTitle", &panel, {0, 170}, {600, 100}, "", 60, kInk), "サウンド", "Sound")
        .bold = true;
    // The two switches share one spot and each shows the present state, not the action: tapping
    // the "on" picture mutes, tapping the "off" picture turns the music on.
    m->buttonOn = Kit::PictureButton(s, "buttonOn", &panel, {0, -10}, {300, 150}, "image/Shell/switch_on", "Mute",
                                     [m] { m->Mute(); }).gameObject;
    m->buttonOff = Kit::PictureButton(s, "buttonOff", &panel, {0, -10}, {300, 150}, "image/Shell/switch_off",
                                      "OnMusic", [m] { m->OnMusic(); }).gameObject;
    Kit::PictureButton(s, "closeSettingsButton", &panel, {350, 230}, {100, 100}, "UI/kit/button_close",
                       "CloseSettings", [m] { m->CloseSettings(); });
    m->imageSettings = &panel;
    // Starts hidden. The cover, picture, title and buttons are all children of this node, so one
    // switch serves them all.
    panel.SetActive(false);
}

void BuildStageSelectScene(Scene& s) {
    AddMainCamera(s);
    GameObject& canvas = Kit::Layer(s, "Canvas", 0);
    // The tap handlers below capture this pointer, so the component comes first and must live as
    // long as the buttons.
    auto* m = s.Create("SelectManager").AddComponent<SelectManager>();

    Kit::Backdrop(s, "Background", &canvas, "kit/bg/street_shops");

    SmallButton(s, "TopButton", &canvas, {-390, 880}, "OnTapTop", [m] { m->OnTapTop(); }, "タイトル", "Title");
    Text& heading = Kit::Label(s, "stageText", &canvas, {0, 880}, {520, 110}, "STAGE SELECT", 64, kInk);
    heading.bold = true;
    m->stageText = &heading;
    Kit::PictureButton(s, "SettingsButton", &canvas, {420, 880}, {120, 120}, "image/Shell/gear", "OnTapSettings",
                       [m] { m->OnTapSettings(); });

    // 240 x 427 is a 9:16 portrait shape, as 240 * 16 / 9 is about 426.7.
    m->back = Kit::Picture(s, "back", &canvas, {-300, 610}, "image/stage", {240, 427}).gameObject;

    Vec2 home{30, 610};
    Image& cat = Kit::Picture(s, "cat", &canvas, home, "kit/cats/kuro_normal", {208, 240});
    cat.gameObject->AddComponent<Button>()->AddListener("OnTapCat", [m] { m->OnTapCat(); });
    auto* anim = cat.gameObject->AddComponent<Animator>();
    AuthorCatHop(anim->State("anim"), cat.gameObject, home);
    // The reaction lets go of "Play" at its end so that the next tap plays it again.
    AuthorCatHop(anim->OnTrue("Play"), cat.gameObject, home);
    // 0.8 is the time of the last key in AuthorCatHop, so the two must change together.
    anim->OnTrue("Play").At(0.8, [anim] { anim->SetBool("Play", false); });
    m->cat = cat.gameObject;

    SmallButton(s, "OPButton", &canvas, {330, 640}, "OnTapOP", [m] { m->OnTapOP(); }, "オープニング", "Opening", 32);
    Image& mofu = Kit::Picture(s, "mofu1", &canvas, {-250, -725}, "UI/previous-game", {460, 125});
    mofu.gameObject->AddComponent<Button>()->AddListener("OnTapMofuro1", [m] { m->OnTapMofuro1(); });
    m->mofu1 = mofu.gameObject;

    BuildGrid(s, &canvas, m);

    SmallButton(s, "TwitterButton", &canvas, {110, -725}, "OntapTwitter", [m] { m->OntapTwitter(); }, "公式SNS",
                "Social", 34, {220, 110});
    SmallButton(s, "WebButton", &canvas, {350, -725}, "OntapWeb", [m] { m->OntapWeb(); }, "ホームページ", "Website",
                30, {220, 110});

    BuildSettings(s, &canvas, m);
}

// Constructing this static object registers the scene at index 1. Stage scenes sit at N + 2, so
// stage 1 has index 3.
SceneEntry entry(1, "StageSelectScene", BuildStageSelectScene);
}  // namespace
