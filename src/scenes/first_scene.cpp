// The title: the street with the cat family, the two-line title, the start button, the
// outside links and the one-time congratulation picture.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/camera_rig.h"
#include "scenes/kept_objects.h"
#include "scenes/kit.h"
#include "scenes/localized.h"
#include "scenes/registry.h"
#include "shell/first_scene_manager.h"

namespace {
const Color kTitleColour = Color::Hex("#e8743b");
const Color kInk = Color::Hex("#3b2f2f");

// The title pops in: scaled up from small with a little overshoot.
GameObject& BuildTitle(Scene& s, GameObject* canvas, FirstSceneManager& m) {
    GameObject& text = Kit::Node(s, "text", canvas, {0, 560});
    // Board and label are children of this node, so they scale together. Until "Start" runs, the
    // 720-unit board shows 144 units wide.
    text.localScale = {0.2f, 0.2f, 1};
    Kit::Picture(s, "TitleBoard", &text, {0, 0}, "UI/kit/panel_small", {720, 470});
    // Narrow enough that the title breaks onto two lines in both languages.
    Text& title = Kit::Label(s, "titleText", &text, {0, 0}, {610, 420}, "MEWDRIFT!", 115, kTitleColour);
    title.bold = true;
    m.titleText = &title;
    // Grows past full size in 0.35 seconds and settles in another 0.15, so the title is at rest
    // after half a second.
    text.AddComponent<Animator>()->OnTrue("Start")
        .ScaleTo(0.0, &text, {1.1f, 1.1f, 1}, 0.35)
        .ScaleTo(0.35, &text, {1, 1, 1}, 0.15);
    m.text = &text;

    // Sits on the canvas and not in the title node, so the pop-in does not scale it. Its label is
    // a child of the star, so the manager shows or hides both through clearText.
    Image& mark = Kit::Picture(s, "clearText", canvas, {400, 860}, "UI/kit/star");
    Localize(Kit::Label(s, "clearTextLabel", mark.gameObject, {0, -80}, {260, 50}, "", 34, kInk), "オールクリア",
             "ALL CLEAR");
    m.clearText = mark.gameObject;
    return text;
}

// The family on the pavement; the kitten hops and the mother cat smiles in a loop.
Animator& BuildCats(Scene& s, GameObject* parent) {
    // Cat positions are relative to this node, which is itself a child of the panel. The whole
    // family therefore rises with the panel, and the loop's MoveTo targets stay valid meanwhile.
    GameObject& cats = Kit::Node(s, "TitleCats", parent, {0, -330});
    GameObject* kuro = Kit::Picture(s, "CatKuro", &cats, {-340, 10}, "kit/cats/kuro_normal").gameObject;
    GameObject* mike = Kit::Picture(s, "CatMike", &cats, {-110, 0}, "kit/cats/mike_normal").gameObject;
    GameObject* kitten = Kit::Picture(s, "CatKitten", &cats, {110, -40}, "kit/cats/kitten_normal_left").gameObject;
    Kit::Picture(s, "CatSiro", &cats, {340, 10}, "kit/cats/siro_normal_left");
    GameObject* heart = Kit::Picture(s, "CatHeart", &cats, {110, 130}, "image/Shell/heart").gameObject;
    // Matches the state at the loop's start; the heart shows only from 1.2 to 2.0 in each round.
    heart->SetActive(false);

    Animator* anim = cats.AddComponent<Animator>();
    // A named state, started by Play from the panel's clip. Each change is undone within the
    // round: the kitten is back at y -40, the sprites are normal again and the heart is hidden.
    // The last move ends at 2.55 + 0.15 = 2.7, leaving 0.9 seconds of rest before the repeat at
    // 3.6. A new step has to restore its start values too, or the loop will jump.
    anim->State("Loop")
        .MoveTo(0.0, kitten, {110, 20}, 0.22)
        .SpriteSwap(0.0, kitten, "kit/cats/kitten_happy_left")
        .MoveTo(0.22, kitten, {110, -40}, 0.22)
        .MoveTo(0.5, kitten, {110, 10}, 0.18)
        .MoveTo(0.68, kitten, {110, -40}, 0.18)
        .SpriteSwap(0.9, kitten, "kit/cats/kitten_normal_left")
        .SpriteSwap(1.2, mike, "kit/cats/mike_happy")
        .Show(1.2, heart)
        .SpriteSwap(2.0, mike, "kit/cats/mike_normal")
        .Hide(2.0, heart)
        .MoveTo(2.4, kuro, {-340, 30}, 0.15)
        .MoveTo(2.55, kuro, {-340, 10}, 0.15)
        .Length(3.6)
        .Loop();
    return *anim;
}

// Builds the congratulation small and inactive. Nothing here shows or enlarges it; the manager
// receives the node through clearImage.
void BuildClearImage(Scene& s, GameObject* canvas, FirstSceneManager& m) {
    GameObject& picture = Kit::Node(s, "clearImage", canvas, {0, 0});
    picture.localScale = {0.2f, 0.2f, 1};
    // Created first so that it lies behind the panel, the cats and the buttons, and dims just the
    // title scene.
    Kit::Cover(s, "clearImageCover", &picture, Color::Black(0.45f));
    Kit::Picture(s, "clearImagePanel", &picture, {0, 0}, "UI/kit/panel", {820, 1000});
    Localize(Kit::Label(s, "clearImageText", &picture, {0, 330}, {700, 220}, "", 64, kTitleColour),
             "全ステージクリア！\nおめでとう！", "ALL STAGES CLEAR!\nCONGRATULATIONS!")
        .bold = true;
    Kit::Picture(s, "clearImageKuro", &picture, {-230, 20}, "kit/cats/kuro_happy");
    Kit::Picture(s, "clearImageKitten", &picture, {0, -20}, "kit/cats/kitten_happy");
    Kit::Picture(s, "clearImageMike", &picture, {230, 20}, "kit/cats/mike_happy_left");
    Kit::Picture(s, "clearImageHeart", &picture, {0, 150}, "image/Shell/heart");
    // The capture stores the manager's address by value, so the callback does not depend on this
    // function's parameter. The manager has to live as long as the button.
    Kit::PictureButton(s, "closeButton", &picture, {370, 460}, {100, 100}, "UI/kit/button_close", "closeImage",
                       [mp = &m] { mp->closeImage(); });
    Button& share = Kit::PictureButton(s, "clearLineButton", &picture, {0, -340}, {560, 150}, "UI/kit/button",
                                       "ClearLine", [mp = &m] { mp->ClearLine(); }, " ", 44);
    // CaptionOf's result is dereferenced at once, so the button must have been built with a
    // caption; that is why a blank one is passed above.
    Localize(*CaptionOf(share), "LINEで友だちに知らせる", "Tell friends on LINE");
    picture.SetActive(false);
    m.clearImage = &picture;
}

void BuildFirstScene(Scene& s) {
    BuildKeptObjects(s);
    AddMainCamera(s);
    GameObject& canvas = Kit::Layer(s, "Canvas", 0);
    // Created before the visible parts, because the builders store their pointers in its fields
    // and the button callbacks capture it.
    auto* m = s.Create("FirstSceneManager").AddComponent<FirstSceneManager>();

    Kit::Backdrop(s, "Background", &canvas, "kit/bg/street_day");
    // The title hangs on the canvas, so the panel's rise does not move it.
    BuildTitle(s, &canvas, *m);

    // The panel rises into place a moment after the title.
    GameObject& panel = Kit::Node(s, "panelPalent", &canvas, {0, -120});
    Animator& cats = BuildCats(s, &panel);
    // The panel climbs 120 units in half a second, and only then does the cats' loop begin. The
    // lambda copies the animator's address, as the cats reference is a local of this function.
    panel.AddComponent<Animator>()->OnTrue("Move")
        .MoveTo(0.0, &panel, {0, 0}, 0.5)
        .At(0.5, [loop = &cats] { loop->Play("Loop"); });
    m->panelPalent = &panel;

    // Positions from here to the links are relative to the panel. They equal canvas positions once
    // it has reached {0, 0}, and lie 120 lower before that.
    Button& start = Kit::PictureButton(s, "StartButton", &panel, {0, 170}, {470, 180}, "UI/kit/button", "StartGame",
                                       [m] { m->StartGame(); });
    Text& startText = Kit::Label(s, "startText", start.gameObject, {0, 6}, {440, 150}, "START!", 72, Color::White());
    startText.bold = true;
    m->startText = &startText;

    // A plain picture made tappable by adding a Button to its object. The manager keeps the Image
    // itself here, while for twitter and line it keeps the objects.
    Image& mofu = Kit::Picture(s, "mofu1", &panel, {0, -565}, "UI/previous-game", {640, 173});
    mofu.gameObject->AddComponent<Button>()->AddListener("OnTapMofuro1", [m] { m->OnTapMofuro1(); });
    m->mofu1 = &mofu;

    // Privacy sits in the middle: in English it is the only link left on the row.
    Button& privacy = Kit::PictureButton(s, "privacyButton", &panel, {0, -745}, {240, 120}, "UI/kit/button_small",
                                         "Plivacy", [m] { m->Plivacy(); }, " ", 36);
    Localize(*CaptionOf(privacy), "プライバシー", "Privacy");
    // The row holds three 240-unit buttons at x -300, 0 and 300, which leaves gaps of 60 units.
    // The outer edges at 420 stay inside the 540 half width.
    Button& twitter = Kit::PictureButton(s, "twitter", &panel, {-300, -745}, {240, 120}, "UI/kit/button_small", "Twitter",
                                         [m] { m->Twitter(); }, " ", 36);
    Localize(*CaptionOf(twitter), "公式SNS", "Social");
    m->twitter = twitter.gameObject;
    // The caption is the same in both languages, so it is passed directly and needs no Localize.
    Button& line = Kit::PictureButton(s, "line", &panel, {300, -745}, {240, 120}, "UI/kit/button_small", "Line",
                                      [m] { m->Line(); }, "LINE", 40);
    m->line = line.gameObject;

    // Built last so that its cover and panel draw over the title, the cats and the links.
    BuildClearImage(s, &canvas, *m);
}

SceneEntry entry(0, "FirstScene", BuildFirstScene);
}  // namespace
