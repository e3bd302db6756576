#pragma once
// Keeps the 9:16 design whole on any screen shape, refitted whenever the screen changes:
// a screen narrower than the design shows the design width and more above and below; a
// wider one shows the design height, with the game's frame centred between bars.
#include "platform/math.h"
#include "platform/object.h"

class Camera;

class AspectFitCamera : public Component {
public:
    static const Vec2 DEFAULT_ASPECT;  // (9, 16)

    Camera* targetCamera = nullptr;  // the camera on this object when left empty
    bool isUpdateOnRuntime = true;
    float startOrthographicSize = 0;
    float defaultAspect = 0;  // the design's width / height, whatever the screen's shape
    float currentAspect = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool Idle() const override;
    void OnScreenResize() override;

private:
    void Fit();
};
