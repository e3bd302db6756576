#include "shell/aspect_fit_camera.h"

#include "platform/camera.h"
#include "platform/input.h"

const Vec2 AspectFitCamera::DEFAULT_ASPECT{9, 16};

void AspectFitCamera::Awake() {
    if (!targetCamera) targetCamera = gameObject->GetComponent<Camera>();
    if (!targetCamera) targetCamera = Camera::main();
    startOrthographicSize = targetCamera->orthographicSize;
    bool landscape = Screen::width() > Screen::height();
    defaultAspect = landscape ? DEFAULT_ASPECT.y / DEFAULT_ASPECT.x : DEFAULT_ASPECT.x / DEFAULT_ASPECT.y;
}

void AspectFitCamera::Start() { Fit(); }

void AspectFitCamera::Update() {
    if (isUpdateOnRuntime) Fit();
}

void AspectFitCamera::Fit() {
    float a = targetCamera->aspect();
    // NaN or zero (no screen yet) cannot be fitted to.
    if (!(a > 0) || a == currentAspect) return;
    currentAspect = a;
    targetCamera->orthographicSize = defaultAspect / a * startOrthographicSize;
}
