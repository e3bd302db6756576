#include "shell/aspect_fit_camera.h"

#include <algorithm>

#include "platform/camera.h"

const Vec2 AspectFitCamera::DEFAULT_ASPECT{9, 16};

void AspectFitCamera::Awake() {
    if (!targetCamera) targetCamera = gameObject->GetComponent<Camera>();
    if (!targetCamera) targetCamera = Camera::main();
    startOrthographicSize = targetCamera->orthographicSize;
    // Not chosen by the screen's shape at load: the window may turn landscape at any moment,
    // and a portrait game keeps its own frame either way.
    defaultAspect = DEFAULT_ASPECT.x / DEFAULT_ASPECT.y;
    targetCamera->frameWidth = 2 * startOrthographicSize * defaultAspect;
    Fit();  // the scene is drawn once before it starts
}

void AspectFitCamera::Start() { Fit(); }

void AspectFitCamera::Update() {
    if (isUpdateOnRuntime) Fit();
}

// Fit changes nothing while the camera's shape stays.
bool AspectFitCamera::Idle() const {
    float a = targetCamera ? targetCamera->aspect() : 0;
    return !isUpdateOnRuntime || !(a > 0) || a == currentAspect;
}

void AspectFitCamera::OnScreenResize() {
    if (isUpdateOnRuntime) Fit();
}

void AspectFitCamera::Fit() {
    float a = targetCamera->aspect();
    // NaN or zero (no screen yet) cannot be fitted to.
    if (!(a > 0) || a == currentAspect) return;
    currentAspect = a;
    // Narrower than the design: its width fills the screen. Wider: its height does, and
    // the frame (the camera's frameWidth) stands between bars.
    targetCamera->orthographicSize = std::max(1.0f, defaultAspect / a) * startOrthographicSize;
}
