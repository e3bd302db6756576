// The two endings: 35 the normal route (the kitten comes home), 37 the letter route (the
// letter posted in stage 17 travels to its reader, who comes for the kitten).
#include "results/ending_manager.h"
#include "results/translation.h"
#include "scenes/camera_rig.h"
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "shell/sound_controller.h"

namespace {
// Cat appends the coat to this prefix: "mike_normal_left" becomes "kit/cats/mike_normal_left".
const char* kPavementCat = "kit/cats/";

// Filled in two steps: Common sets manager and panel, Finish sets curtain and endButton. The last
// two are null in between, so a clip that uses them has to be built after Finish.
struct Ending {
    EndingManager* manager;
    GameObject* panel;     // panelPalent
    GameObject* curtain;   // darkens the last seconds
    GameObject* endButton; // comes up when the animation is over
};

// Both endings start here. The panel gets its EndSound now and its Animator later, so each builder
// can fetch the sound from the panel for its clip.
Ending Common(Scene& s) {
    AddMainCamera(s);
    Ending e{};
    e.manager = Kit::Node(s, "EndingManager").AddComponent<EndingManager>();
    Kit::Node(s, "Translation").AddComponent<Translation>();
    GameObject& ui = Kit::Layer(s, "Canvas", 0);
    e.panel = &Kit::Node(s, "panelPalent", &ui);
    e.panel->AddComponent<EndSound>();
    e.manager->panelPalent = e.panel;
    return e;
}

// Must run after the pictures are built: the curtain becomes the panel's last child and so draws
// over them. Both buttons are children of the canvas, the panel's parent, so the darkening does
// not cover them.
void Finish(Scene& s, Ending& e) {
    GameObject* ui = e.panel->Parent();
    // The last two hex digits are the alpha: 00 starts the curtain fully transparent, and the
    // clips' FadeTo raises it to 0.55 or 0.5.
    Image& curtain = Kit::Rect(s, "curtain", e.panel, {0, 0}, {3000, 4000}, Color::Hex("#1d1a2e00"));
    curtain.extendToScreenEdges = true;
    e.curtain = curtain.gameObject;
    // The callbacks capture this pointer by value, because the Ending is a local of the builder
    // and is gone when a button is pressed.
    EndingManager* m = e.manager;
    // Clear of the stage banner, still up after the all-clear (it covers y < -810 on 9:16).
    e.endButton = Kit::PictureButton(s, "endButton", ui, {400, -690}, {150, 200}, "UI/kit/arrow_right",
                                     "OnTapButton", [m] { m->OnTapButton(); })
                      .gameObject;
    // Stays hidden until the clip's Show, at 12.0 in the normal ending and 14.0 in the letter
    // ending.
    e.endButton->SetActive(false);
    // Players who have seen this ending before may leave at once.
    m->buttonSecond = Kit::PictureButton(s, "buttonSecond", ui, {400, 820}, {120, 160}, "UI/kit/arrow_right",
                                         "OnTapButton", [m] { m->OnTapButton(); })
                          .gameObject;
}

GameObject* Cat(Scene& s, const char* name, GameObject* parent, Vec2 pos, const std::string& coat, bool kitten = false) {
    Vec2 size = kitten ? Vec2{188, 216} : Vec2{260, 300};
    return Kit::Picture(s, name, parent, pos, kPavementCat + coat, size).gameObject;
}

void BuildNormalEnding(Scene& s) {
    Ending e = Common(s);
    GameObject* p = e.panel;
    Kit::Backdrop(s, "street", p, "kit/bg/street_evening");
    GameObject* house = Kit::Picture(s, "house", p, {280, -90}, "image/Ending/house", {520, 620}).gameObject;
    GameObject* mother = Cat(s, "mother", p, {300, -330}, "mike_normal_left");
    // Starts out of view: its right edge is at -760 + 94 = -666, beyond the -540 edge of a
    // 1080-unit layout.
    GameObject* kitten = Cat(s, "kitten", p, {-760, -390}, "kitten_normal", true);
    GameObject* heart = Kit::Picture(s, "heart", p, {90, -120}, "image/Ending/heart", {150, 140}).gameObject;
    // Zero scale keeps the heart unseen while it stays active, so ScaleTo at 4.2 is enough to
    // bring it up.
    heart->localScale = {0, 0, 1};
    Finish(s, e);
    GameObject* curtain = e.curtain;
    auto* sound = p->GetComponent<EndSound>();

    // Times count in seconds from the clip's start, so shifting one step means shifting its
    // partners. The kitten arrives at 2.5 + 1.5 = 4.0, just as both sprites turn happy, and the
    // curtain is done at 10.0 + 2.0 = 12.0, when the button shows.
    p->AddComponent<Animator>()
        ->OnTrue("End")
        // The kitten walks home down the evening street.
        .MoveTo(0.0, kitten, {-420, -390}, 2.0)
        .MoveBy(2.0, kitten, {0, 40}, 0.25)
        .MoveBy(2.25, kitten, {0, -40}, 0.25)
        .MoveTo(2.5, kitten, {-130, -390}, 1.5)
        // Its mother sees it.
        .SpriteSwap(4.0, kitten, "kit/cats/kitten_happy")
        .SpriteSwap(4.0, mother, "kit/cats/mike_happy_left")
        .At(4.2, [sound] { sound->Sound(0); })
        .ScaleTo(4.2, heart, {1, 1, 1}, 0.5)
        .ScaleTo(5.5, heart, {1.3f, 1.3f, 1}, 0.4)
        .ScaleTo(5.9, heart, {1, 1, 1}, 0.4)
        .FadeTo(7.0, heart, 0, 1.0)
        // Together to the door, and in.
        .MoveTo(7.0, kitten, {190, -390}, 2.0)
        .Hide(9.2, kitten)
        .Hide(9.4, mother)
        .SpriteSwap(9.6, house, "image/Ending/house_lit")
        .FadeTo(10.0, curtain, 0.55f, 2.0)
        .Show(12.0, e.endButton)
        .Length(12.5);
}

// Three child nodes of the panel take turns, and the clip swaps them at 3.0 and 6.3. The clip
// belongs to the panel, the parent of all three, and not to a node that it hides.
void BuildLetterEnding(Scene& s) {
    Ending e = Common(s);
    GameObject* p = e.panel;

    // 1: the letter goes into the post box.
    GameObject& post = Kit::Node(s, "postScene", p);
    Kit::Backdrop(s, "street", &post, "kit/bg/street_day");
    Kit::Picture(s, "postbox", &post, {-300, -300}, "kit/props/postbox", {200, 380});
    // Shares the box's x, so it falls straight down. It stops at y -180, inside the box's span of
    // -490 to -110, and is hidden there.
    GameObject* letter = Kit::Picture(s, "letter", &post, {-300, 260}, "kit/items/letter", {160, 110}).gameObject;
    GameObject* kitten = Cat(s, "kitten", &post, {-40, -390}, "kitten_normal", true);

    // 2: the letter's journey over the town.
    GameObject& sky = Kit::Node(s, "skyScene", p);
    Kit::Rect(s, "sky", &sky, {0, 0}, {1080, 1920}, Color::Hex("#cfe8f5")).extendToScreenEdges = true;
    Kit::Picture(s, "cloud", &sky, {-260, 420}, "image/Ending/cloud", {360, 180});
    Kit::Picture(s, "cloud-2", &sky, {300, -120}, "image/Ending/cloud", {300, 150});
    Kit::Picture(s, "cloud-3", &sky, {-200, -560}, "image/Ending/cloud", {420, 210});
    GameObject* flying = Kit::Picture(s, "flyingLetter", &sky, {-700, -300}, "kit/items/letter", {200, 138}).gameObject;
    sky.SetActive(false);

    // 3: the reader at home gets it, and comes for the kitten.
    GameObject& home = Kit::Node(s, "homeScene", p);
    Kit::Backdrop(s, "street-2", &home, "kit/bg/street_evening");
    GameObject* house = Kit::Picture(s, "house", &home, {280, -90}, "image/Ending/house", {520, 620}).gameObject;
    GameObject* reader = Cat(s, "reader", &home, {300, -330}, "siro_normal_left");
    // Lands at 6.5 + 1.5 = 8.0 by the reader's left edge (300 - 130 = 170), just before the reader
    // smiles at 8.2.
    GameObject* arriving = Kit::Picture(s, "arrivingLetter", &home, {-600, 700}, "kit/items/letter", {160, 110}).gameObject;
    GameObject* heart = Kit::Picture(s, "heart", &home, {120, -100}, "image/Ending/heart", {150, 140}).gameObject;
    heart->localScale = {0, 0, 1};
    // A second kitten is needed because the first belongs to postScene, which is hidden from 3.0
    // on.
    GameObject* runner = Cat(s, "kitten-2", &home, {-760, -390}, "kitten_happy", true);
    home.SetActive(false);

    // The curtain goes on the panel, outside the three nodes, so swapping them does not hide it.
    Finish(s, e);
    GameObject* curtain = e.curtain;
    auto* sound = p->GetComponent<EndSound>();
    GameObject* postScene = &post;
    GameObject* skyScene = &sky;
    GameObject* homeScene = &home;

    // The curtain darkens until 12.8 + 1.5 = 14.3, so the button at 14.0 comes up slightly before
    // it is done.
    p->AddComponent<Animator>()
        ->OnTrue("End")
        .MoveTo(0.0, letter, {-300, -180}, 1.0)
        .Hide(1.0, letter)
        .At(1.0, [sound] { sound->Sound(0); })
        .SpriteSwap(1.3, kitten, "kit/cats/kitten_happy")
        .MoveBy(1.5, kitten, {0, 60}, 0.25)
        .MoveBy(1.75, kitten, {0, -60}, 0.25)
        .Hide(3.0, postScene)
        .Show(3.0, skyScene)
        .MoveTo(3.0, flying, {-150, 100}, 1.2)
        .ScaleTo(3.0, flying, {1.3f, 1.3f, 1}, 1.2)
        .MoveTo(4.2, flying, {250, 350}, 1.0)
        .MoveTo(5.2, flying, {800, 700}, 1.0)
        .ScaleTo(5.2, flying, {0.6f, 0.6f, 1}, 1.0)
        .Hide(6.3, skyScene)
        .Show(6.3, homeScene)
        // It lands in the reader's paws.
        .MoveTo(6.5, arriving, {190, -300}, 1.5)
        .SpriteSwap(8.2, reader, "kit/cats/siro_happy_left")
        .At(8.2, [sound] { sound->Sound(0); })
        .ScaleTo(8.4, heart, {1, 1, 1}, 0.5)
        .Hide(9.5, arriving)
        .MoveTo(9.5, runner, {-20, -390}, 2.0)
        .ScaleTo(11.7, heart, {1.3f, 1.3f, 1}, 0.4)
        .ScaleTo(12.1, heart, {1, 1, 1}, 0.4)
        .SpriteSwap(12.6, house, "image/Ending/house_lit")
        .FadeTo(12.8, curtain, 0.5f, 1.5)
        .Show(14.0, e.endButton)
        .Length(14.5);
}

// Each ending is numbered one below its clear scene: 35 leads to 36, and 37 to 38.
SceneEntry normal(35, "EndingScene", BuildNormalEnding);
SceneEntry letter(37, "EndingTrueScene", BuildLetterEnding);
}  // namespace
