#pragma once
// The camera maps the design space (units) to the screen (pixels, origin bottom-left).
#include "platform/object.h"

class Camera : public Component {
public:
    float orthographicSize = 960;  // half the visible height in units
    // The width of the game's own frame in units, centred on the camera. A screen wider than
    // the frame shows bars beside it: nothing is drawn there and presses there hit nothing.
    // 0: the whole screen is the game.
    float frameWidth = 0;

    float aspect() const;          // screen width / height
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Half extents of the visible part of the game's frame, in units.
    Vec2 VisibleHalfExtents() const;
    // The visible part of the game's frame on the screen, in pixels (origin bottom-left).
    Rect FrameOnScreen() const;
    // Whether a design-space point lies within the visible frame.
    bool InFrame(Vec2 world) const;

    // The camera of the active scene (a default one when the scene has none).
    static Camera* main();
};
