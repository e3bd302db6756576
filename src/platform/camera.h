#pragma once
// The camera maps the design space (units) to the screen (pixels, origin bottom-left).
#include "platform/object.h"

class Camera : public Component {
public:
    float orthographicSize = 960;  // half the visible height in units
    float aspect() const;          // screen width / height
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Half extents of the visible area in units.
    Vec2 VisibleHalfExtents() const;

    // The camera of the active scene (a default one when the scene has none).
    static Camera* main();
};
