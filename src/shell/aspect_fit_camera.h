#pragma once
// Keeps the visible width of the 9:16 design on any screen shape: a taller screen sees
// more above and below, a wider one less.
#include "platform/math.h"
#include "platform/object.h"

class Camera;

class AspectFitCamera : public Component {
public:
    static const Vec2 DEFAULT_ASPECT;  // (9, 16)

    Camera* targetCamera = nullptr;  // the camera on this object when left empty
    bool isUpdateOnRuntime = true;
    float startOrthographicSize = 0;
    float defaultAspect = 0;
    float currentAspect = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Fit();
};
