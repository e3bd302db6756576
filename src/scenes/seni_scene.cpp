// The pre-stage transition: the stage number on a board while the kitten dashes past.
#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/camera_rig.h"
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "shell/seni_scene_manager.h"

namespace {
void BuildSeniScene(Scene& s) {
    AddMainCamera(s);
    GameObject& canvas = Kit::Layer(s, "Canvas", 0);
    auto* m = s.Create("SeniSceneManager").AddComponent<SeniSceneManager>();

    Kit::Backdrop(s, "Background", &canvas, "kit/bg/street_day");
    GameObject* board = Kit::Picture(s, "StageBoard", &canvas, {0, 250}, "UI/kit/panel_small", {820, 360}).gameObject;
    Text& label = Kit::Label(s, "stageText", board, {0, 0}, {760, 220}, "", 120, Color::Hex("#3b2f2f"));
    label.bold = true;
    m->stageText = &label;

    // The kitten waits off to the left, then dashes across the pavement with a hop.
    GameObject* cat = Kit::Picture(s, "cat", &canvas, {-700, -380}, "kit/cats/kitten_normal").gameObject;
    cat->AddComponent<Animator>()->OnTrue("Seni")
        .SpriteSwap(0.0, cat, "kit/cats/kitten_happy")
        .MoveTo(0.0, cat, {-120, -380}, 0.6)
        .MoveTo(0.6, cat, {0, -300}, 0.2)
        .MoveTo(0.8, cat, {120, -380}, 0.2)
        .MoveTo(1.0, cat, {720, -380}, 0.5);
    m->cat = cat;
}

SceneEntry entry(33, "SeniScene", BuildSeniScene);
}  // namespace
