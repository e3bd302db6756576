/*
 * Stacks a modal window in a fixed order: the tap-blocking backdrop, then the panel over it, then
 * three rows inside a shrunken group. Texts and pictures stay empty and nothing is played here;
 * the returned pointers let a stage set the words, add illustrations and script the animator.
 */
#include "scenes/how_to_play_window.h"

#include "scenes/kit.h"

namespace {
constexpr int layerSort = 45;  // above the hint menu, so nothing else takes a tap meanwhile
const Color ink = Color::Hex("#3b2f2f");
// Rows are 220 high and 240 apart, which leaves a gap of 20 units.
const float rowY[3] = {250, 10, -230};
}  // namespace

HowToPlayWindow BuildHowToPlayWindow(Scene& s, const std::function<void()>& close) {
    HowToPlayWindow w;
    GameObject& layer = Kit::Layer(s, "HowToPlay", layerSort);
    w.howToplaypanel = Kit::Cover(s, "howToplaypanel", &layer, Color::Black(0.45f)).gameObject;
    w.howToplay = Kit::Picture(s, "howToplay", &layer, {0, 60}, "UI/kit/panel", {900, 1100}).gameObject;
    w.anim = w.howToplay->AddComponent<Animator>();
    w.heading = &Kit::Label(s, "heading", w.howToplay, {0, 450}, {620, 110}, "", 64, ink);
    w.heading->bold = true;
    Kit::PictureButton(s, "closeButton", w.howToplay, {380, 480}, {100, 100}, "UI/kit/button_close", "CloseHow",
                       close);

    w.chutorial = &Kit::Node(s, "chutorial", w.howToplay, {0, 0}, {860, 800});
    w.chutorial->localScale = {0.4f, 0.4f, 1};
    for (int i = 0; i < 3; ++i) {
        Kit::Rect(s, "row" + std::to_string(i + 1), w.chutorial, {0, rowY[i]}, {820, 220}, Color::Hex("#fdf0dc"));
        // The picture spans x -390 to -170 and the text -165 to 405, both inside the row's -410 to
        // 410.
        w.picture[i] = &Kit::Node(s, "picture" + std::to_string(i + 1), w.chutorial, {-280, rowY[i]}, {220, 220});
        // Wide enough for the longest Japanese line on one row ("気になる場所をタップしよう！").
        Text& t = Kit::Label(s, "text" + std::to_string(i + 1), w.chutorial, {120, rowY[i]}, {570, 200}, "", 38, ink);
        t.alignment = Text::Align::MiddleLeft;
        w.line[i] = &t;
    }
    return w;
}
