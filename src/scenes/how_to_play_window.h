#pragma once
// The how-to-play window of stages 1 and 3: a dimmed backdrop, the window with its heading
// and close button, and the contents (three illustrated lines) that pop in when shown.
#include <functional>
#include <string>

#include "platform/animator.h"
#include "platform/scene.h"
#include "platform/ui.h"

struct HowToPlayWindow {
    GameObject* howToplaypanel = nullptr;  // the backdrop
    GameObject* howToplay = nullptr;       // the window; carries the animator
    GameObject* chutorial = nullptr;       // the contents, authored small so they can pop in
    Text* heading = nullptr;
    Text* line[3] = {};
    GameObject* picture[3] = {};           // the illustration beside each line (empty nodes to fill)
    Animator* anim = nullptr;
};

// Built in a layer of its own above every menu; the close button is bound to `close`.
HowToPlayWindow BuildHowToPlayWindow(Scene& s, const std::function<void()>& close);
