// The opening, about 19 s: a morning on the cats' street, the kitten chases a butterfly
// out of sight and does not come back; night falls; the next day the family finds it gone.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/camera_rig.h"
#include "scenes/kit.h"
#include "scenes/localized.h"
#include "scenes/registry.h"
#include "shell/op_scene_manager.h"
#include "shell/sound_controller.h"

namespace {
const Color kInk = Color::Hex("#3b2f2f");

struct Captions {
    GameObject* morning;
    GameObject* chase;
    GameObject* gone;
    GameObject* missing;
    GameObject* help;
};

// The label starts empty because Localize fills it in the current language at once. Returns the
// object rather than the Text, since the clip switches whole captions on and off.
GameObject* Caption(Scene& s, GameObject* board, const char* name, const char* ja, const char* en, bool shown) {
    Text& t = Localize(Kit::Label(s, name, board, {0, 0}, {880, 150}, "", 52, kInk), ja, en);
    t.bold = true;
    t.gameObject->SetActive(shown);
    return t.gameObject;
}

Captions BuildCaptions(Scene& s, GameObject* parent) {
    // Low enough to leave the top corner to the returning player's skip button.
    GameObject* board = Kit::Picture(s, "CaptionBoard", parent, {0, 680}, "UI/kit/panel_small", {960, 200}).gameObject;
    // The order must match the fields of Captions, as the values are assigned by position. All
    // five share the same spot on the board, so the clip has to hide one before or as it shows the
    // next; the first alone starts visible.
    return {
        Caption(s, board, "CaptionMorning", "ねこたちの通りの、いつもの朝。", "A morning on the cats' street.", true),
        Caption(s, board, "CaptionChase", "子ねこが ちょうちょを見つけて…", "The kitten spots a butterfly…", false),
        Caption(s, board, "CaptionGone", "…そのまま帰ってきませんでした。", "…and does not come back.", false),
        Caption(s, board, "CaptionMissing", "子ねこが いない！", "The kitten is gone!", false),
        Caption(s, board, "CaptionHelp", "迷子の子ねこを さがしてあげよう！", "Help find the lost kitten!", false),
    };
}

void BuildOPScene(Scene& s) {
    AddMainCamera(s);
    GameObject& canvas = Kit::Layer(s, "Canvas", 0);
    auto* m = s.Create("OPSceneManager").AddComponent<OPSceneManager>();

    // Everything the clip animates except the go button sits under this panel. Both buttons hang
    // on the canvas and are built after it, so the pictures and the full-screen card do not cover
    // them.
    GameObject& panel = Kit::Node(s, "panelPalent", &canvas);
    m->panelPalent = &panel;
    Kit::Backdrop(s, "StreetDay", &panel, "kit/bg/street_day");
    GameObject* evening = Kit::Backdrop(s, "StreetEvening", &panel, "kit/bg/street_evening").gameObject;
    GameObject* night = Kit::Backdrop(s, "StreetNight", &panel, "image/haikei_night").gameObject;
    // Evening and night fade in over the day.
    evening->GetComponent<Image>()->color = Color::White(0);
    // Alpha zero matters as well as being inactive: the clip shows each picture and then fades it
    // to 1, and starting opaque it would pop in at full strength.
    night->GetComponent<Image>()->color = Color::White(0);
    evening->SetActive(false);
    night->SetActive(false);

    // The clip moves the cats to absolute positions, so these starting points are repeated there.
    // Kuro's and Mike's startled moves end back at {-400, -320} and {-160, -330}, and the kitten's
    // hops land on {110, -380}; move a cat here and those numbers must follow.
    GameObject* kuro = Kit::Picture(s, "CatKuro", &panel, {-400, -320}, "kit/cats/kuro_normal").gameObject;
    GameObject* mike = Kit::Picture(s, "CatMike", &panel, {-160, -330}, "kit/cats/mike_normal").gameObject;
    GameObject* kitten = Kit::Picture(s, "CatKitten", &panel, {110, -380}, "kit/cats/kitten_normal").gameObject;
    GameObject* heart = Kit::Picture(s, "Heart", &panel, {110, -200}, "image/Shell/heart").gameObject;
    // Waits with its centre 80 units beyond the left edge of the 1080 wide design (-540) until the
    // clip brings it in.
    GameObject* butterfly = Kit::Picture(s, "Butterfly", &panel, {-620, -120}, "image/Shell/butterfly").gameObject;
    // Centred between the two adult cats: -280 is halfway from -400 to -160.
    Text& surprise = Kit::Label(s, "Surprise", &panel, {-280, -60}, {300, 160}, "!?", 120, Color::Hex("#e4572e"));
    surprise.bold = true;
    heart->SetActive(false);
    surprise.gameObject->SetActive(false);

    Captions cap = BuildCaptions(s, &panel);

    // Built after the captions so that it lies over them and their board. Behind it the clip can
    // clear the last night caption, and the board stands empty from 10.7 to 13.0 s without being
    // seen.
    Image& cardImage = Kit::Rect(s, "NextDayCard", &panel, {0, 0}, {1080, 1920}, Color::Hex("#fffaf0"));
    cardImage.extendToScreenEdges = true;
    GameObject* card = cardImage.gameObject;
    Text& nextDay = Kit::Label(s, "nextDay", card, {0, 40}, {900, 200}, "", 110, kInk);
    nextDay.bold = true;
    m->nextDay = &nextDay;
    // Hides the date text too, as it is a child of the card; the manager holds the pointer through
    // which that text is filled.
    card->SetActive(false);

    // The caption is a single space because PictureButton makes no text object for an empty one;
    // CaptionOf would then return null and the dereference below would fail. Localize replaces the
    // space with the real words. The skip button relies on the same thing.
    Button& go = Kit::PictureButton(s, "GoButton", &canvas, {0, -700}, {560, 180}, "UI/kit/button", "GoScene",
                                    [m] { m->GoScene(); }, " ", 60);
    Localize(*CaptionOf(go), "さがしにいく！", "Let's find it!");
    go.gameObject->SetActive(false);
    Button& skip = Kit::PictureButton(s, "buttonSecond", &canvas, {390, 880}, {240, 120}, "UI/kit/button_small",
                                      "GoScene", [m] { m->GoScene(); }, " ", 40);
    Localize(*CaptionOf(skip), "スキップ", "Skip");
    m->buttonSecond = skip.gameObject;
    skip.gameObject->SetActive(false);  // until the scene knows it is a returning player

    auto* op = panel.AddComponent<OPSound>();
    // Times are seconds from the start of the clip, and a move's last number is its duration, so
    // chained moves must add up: the butterfly's first leg runs 4.5 + 1.5 = 6.0, where the second
    // begins. Night is fully opaque at 9.4 + 0.8 = 10.2, before the card appears at 10.6. At 13.0
    // the card, night and evening go together, which uncovers the day street again. The go button
    // appears last, at 19.0, so shifting earlier steps means shifting it too.
    panel.AddComponent<Animator>()->OnTrue("OP")
        // Morning: the kitten purrs and hops beside its family.
        .At(0.8, [op] { op->SoundNomal(); })
        .At(1.5, [op] { op->SoundNeko(); })
        .SpriteSwap(1.5, kitten, "kit/cats/kitten_happy")
        .Show(1.5, heart)
        .Hide(2.8, heart)
        .SpriteSwap(2.8, kitten, "kit/cats/kitten_normal")
        .At(3.5, [op] { op->SoundTOBIHANE(); })
        .MoveTo(3.5, kitten, {110, -300}, 0.2)
        .MoveTo(3.7, kitten, {110, -380}, 0.2)
        .MoveTo(3.95, kitten, {110, -320}, 0.18)
        .MoveTo(4.13, kitten, {110, -380}, 0.18)
        // A butterfly drifts by and the kitten runs after it, out of sight.
        .Hide(4.5, cap.morning)
        .Show(4.5, cap.chase)
        .MoveTo(4.5, butterfly, {120, -60}, 1.5)
        .MoveTo(6.0, butterfly, {700, 40}, 1.5)
        .At(5.6, [op] { op->SoundDash(); })
        .MoveTo(5.6, kitten, {760, -380}, 1.6)
        .Hide(7.5, cap.chase)
        .Show(7.5, cap.gone)
        // Evening, then night.
        .Show(8.2, evening)
        .FadeTo(8.2, evening, 1, 1.0)
        .Show(9.4, night)
        .FadeTo(9.4, night, 1, 0.8)
        // The next day; the card covers the night caption before it goes.
        .Show(10.6, card)
        .Hide(10.7, cap.gone)
        .At(10.8, [op] { op->SoundHizuke(); })
        .Hide(13.0, night)
        .Hide(13.0, evening)
        .Hide(13.0, butterfly)
        .Hide(13.0, card)
        .Show(13.0, cap.missing)
        .Show(13.2, surprise.gameObject)
        .At(13.2, [op] { op->SoundAwate(); })
        .MoveTo(13.2, mike, {-130, -330}, 0.12)
        .MoveTo(13.32, mike, {-190, -330}, 0.12)
        .MoveTo(13.44, mike, {-130, -330}, 0.12)
        .MoveTo(13.56, mike, {-160, -330}, 0.12)
        .MoveTo(13.3, kuro, {-400, -250}, 0.15)
        .MoveTo(13.45, kuro, {-400, -320}, 0.15)
        // The family runs off to search.
        .Hide(15.0, surprise.gameObject)
        .At(15.0, [op] { op->SoundDash(); })
        .SpriteSwap(15.0, mike, "kit/cats/mike_normal_left")
        .MoveTo(15.0, mike, {-760, -330}, 1.2)
        .MoveTo(15.2, kuro, {760, -320}, 1.6)
        .Hide(16.8, cap.missing)
        .Show(16.8, cap.help)
        .At(17.0, [op] { op->SoundNomal(); })
        .Show(19.0, go.gameObject)
        .At(19.0, [op] { op->SoundNeko(); });
}

// Constructing this static records the builder under build index 2; the scene itself is not built
// at that point.
SceneEntry entry(2, "OPScene", BuildOPScene);
}  // namespace
