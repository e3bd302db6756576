/*
 * Draws a white overlay that turns opaque and then loads a scene. FadeOut builds the overlay in
 * the active scene on first use and sets the shared static state; Update, run by the component on
 * that overlay, advances it. The overlay dies with its scene, and the destructor nulls the
 * pointers so that the next FadeOut builds again.
 */
#include "shell/fade_manager.h"

#include <algorithm>

#include "platform/app_state.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/ui.h"

Canvas* FadeManager::fadeCanvas = nullptr;
Image* FadeManager::fadeImage = nullptr;
float FadeManager::alpha = 0;
bool FadeManager::isFadeOut = false;
float FadeManager::fadeTime = 0.2f;
int FadeManager::nextScene = 1;
long FadeManager::callFrame = -1;

namespace {
ResetOnBoot reset([] {
    FadeManager::fadeCanvas = nullptr;
    FadeManager::fadeImage = nullptr;
    FadeManager::alpha = 0;
    FadeManager::isFadeOut = false;
    FadeManager::fadeTime = 0.2f;
    FadeManager::nextScene = 1;
});
}

void FadeManager::Build() {
    Scene* scene = SceneManager::GetActiveScene();
    GameObject& canvasObj = scene->Create("CanvasFade");
    fadeCanvas = canvasObj.AddComponent<Canvas>();
    fadeCanvas->sortOrder = 100;
    canvasObj.AddComponent<FadeManager>();
    GameObject& imageObj = scene->Create("ImageFade", &canvasObj);
    imageObj.localPosition = {0, 0, 0};
    imageObj.size = {9999, 9999};
    fadeImage = imageObj.AddComponent<Image>();
    // The overlay swallows every tap while it is up.
    fadeImage->raycastTarget = true;
}

void FadeManager::FadeOut(int n) {
    if (!fadeCanvas) {
        if (!SceneManager::GetActiveScene()) {
            Log::Error("a fade needs a loaded scene; loading scene " + std::to_string(n) + " directly");
            SceneManager::LoadScene(n);
            return;
        }
        Build();
    }
    nextScene = n;
    fadeImage->color = Color::White(0);
    fadeCanvas->enabled = true;
    isFadeOut = true;
    alpha = 0;
    callFrame = Runtime::Get().frame;
}

void FadeManager::Update() {
    if (!isFadeOut || Runtime::Get().frame == callFrame) return;
    alpha += static_cast<float>(Time::deltaTime()) / fadeTime;
    // alpha counts in units of fadeTime: with 0.2 s it reaches 1, full white, at 0.2 s and 4 at
    // 0.8 s, so the screen stays white for 0.6 s before the load. The small tolerance stops
    // rounding in the summed steps from costing an extra frame.
    if (alpha >= 4.0f - 1e-5f) {
        isFadeOut = false;
        alpha = 4;
        SceneManager::LoadScene(nextScene);
    }
    if (fadeImage) fadeImage->color = Color::White(std::min(alpha, 1.0f));
}

FadeManager::~FadeManager() {
    // The overlay goes with its scene; the next fade builds a new one.
    fadeCanvas = nullptr;
    fadeImage = nullptr;
}
