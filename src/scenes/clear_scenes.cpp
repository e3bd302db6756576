// The clear scenes after the endings: 36 the normal route (with the post that hints at
// the letter), 38 the letter route (with the review request).
#include "results/clear_scene_manager.h"
#include "results/clear_true_scene_manager.h"
#include "scenes/camera_rig.h"
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "shell/lang_manager.h"

namespace {
struct Celebration {
    GameObject* panel;
    Animator* anim;
};

// The street, the happy cats and the stars; the "Clear" clip makes them jump.
Celebration Party(Scene& s, GameObject* ui, const char* friendCoat) {
    GameObject& p = Kit::Node(s, "panelPalent", ui);
    Kit::Backdrop(s, "street", &p, "kit/bg/street_day");
    GameObject* kitten = Kit::Picture(s, "kitten", &p, {-60, -390}, "kit/cats/kitten_happy", {188, 216}).gameObject;
    GameObject* mother = Kit::Picture(s, "mother", &p, {220, -340}, "kit/cats/mike_happy_left", {260, 300}).gameObject;
    GameObject* pal = Kit::Picture(s, "friend", &p, {-320, -340}, friendCoat, {260, 300}).gameObject;
    GameObject* stars[3];
    const Vec2 at[3] = {{-300, 560}, {0, 680}, {300, 560}};
    for (int i = 0; i < 3; ++i) {
        stars[i] = Kit::Picture(s, "star[" + std::to_string(i) + "]", &p, at[i], "UI/kit/star", {160, 160}).gameObject;
        stars[i]->localScale = {0, 0, 1};
    }
    GameObject* confetti = Kit::Picture(s, "confetti", &p, {0, 1300}, "image/Ending/confetti", {1080, 700}).gameObject;

    auto* anim = p.AddComponent<Animator>();
    Clip& c = anim->OnTrue("Clear");
    for (int i = 0; i < 3; ++i) c.ScaleTo(0.3 + 0.3 * i, stars[i], {1, 1, 1}, 0.35);
    c.MoveTo(0.2, confetti, {0, -1300}, 5.0);
    for (int hop = 0; hop < 3; ++hop) {
        double t = 1.2 + hop * 0.6;
        c.MoveBy(t, kitten, {0, 90}, 0.25).MoveBy(t + 0.25, kitten, {0, -90}, 0.25);
    }
    c.MoveBy(1.5, mother, {0, 40}, 0.25).MoveBy(1.75, mother, {0, -40}, 0.25);
    c.MoveBy(1.8, pal, {0, 40}, 0.25).MoveBy(2.05, pal, {0, -40}, 0.25);
    return {&p, anim};
}

Text& TopButton(Scene& s, GameObject* ui, std::function<void()> call) {
    // Clear of the stage banner, still up after the all-clear (it covers y < -810 on 9:16).
    Button& b = Kit::PictureButton(s, "topButton", ui, {0, -700}, {380, 150}, "UI/kit/button", "OnTapBack",
                                   std::move(call));
    Text& t = Kit::Label(s, "top", b.gameObject, {0, 4}, {360, 110}, "", 60, Color::White());
    t.bold = true;
    return t;
}

void BuildClearScene(Scene& s) {
    AddMainCamera(s);
    Kit::Node(s, "LangManager").AddComponent<LangManager>();
    auto* m = Kit::Node(s, "ClearSceneManager").AddComponent<ClearSceneManager>();
    GameObject& ui = Kit::Layer(s, "Canvas", 0);
    Celebration party = Party(s, &ui, "kit/cats/kuro_happy");
    m->panelPalent = party.panel;
    // After the jumps the post comes up: it hints that a letter would have ended it otherwise.
    party.anim->OnTrue("Clear").At(3.5, [m] { m->StartLine(); });

    Image& post = Kit::Picture(s, "imageLine", &ui, {0, 160}, "UI/clear_bad_post", {800, 640});
    post.raycastTarget = true;
    post.gameObject->localScale = {0, 0, 1};  // StartLine grows it to full size
    m->imageLine = post.gameObject;
    Kit::PictureButton(s, "imageLineClose", post.gameObject, {370, 290}, {100, 100}, "UI/kit/button_close",
                       "CloseLine", [m] { m->CloseLine(); });
    m->top = &TopButton(s, &ui, [m] { m->OnTapBack(); });
}

void BuildClearTrueScene(Scene& s) {
    AddMainCamera(s);
    Kit::Node(s, "LangManager").AddComponent<LangManager>();
    auto* m = Kit::Node(s, "ClearTrueSceneManager").AddComponent<ClearTrueSceneManager>();
    GameObject& ui = Kit::Layer(s, "Canvas", 0);
    Celebration party = Party(s, &ui, "kit/cats/siro_happy");
    m->panelPalent = party.panel;
    GameObject* letter = Kit::Picture(s, "letter", party.panel, {-320, -150}, "kit/items/letter", {160, 110}).gameObject;
    letter->localScale = {0, 0, 1};
    party.anim->OnTrue("Clear").ScaleTo(2.6, letter, {1, 1, 1}, 0.4);
    m->top = &TopButton(s, &ui, [m] { m->OnTapBack(); });
}

SceneEntry normal(36, "ClearScene", BuildClearScene);
SceneEntry letter(38, "ClearTrueScene", BuildClearTrueScene);
}  // namespace
