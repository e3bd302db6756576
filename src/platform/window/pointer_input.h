#pragma once
// Mouse and touch as the runtime's one pointer. A held left button is a touch; only the
// first finger counts; the mouse events SDL makes up from touches are ignored so a tap
// is not seen twice. Positions become drawable pixels, origin bottom-left, y up.
#include <SDL.h>

#include <optional>

#include "platform/runtime.h"

class PointerInput {
public:
    // The window's drawable size and its ratio to window coordinates (high-DPI).
    void SetView(int drawableWidth, int drawableHeight, float scaleX, float scaleY);
    std::optional<PointerEvent> Translate(const SDL_Event& e);
    // A release where the pointer is, when it is down (focus lost mid-press).
    std::optional<PointerEvent> Cancel();
    bool Down() const { return down_; }

private:
    Vec2 FromWindow(float x, float y) const { return {x * scaleX_, height_ - y * scaleY_}; }
    Vec2 FromFinger(float x, float y) const { return {x * width_, height_ - y * height_}; }

    int width_ = 1, height_ = 1;
    float scaleX_ = 1, scaleY_ = 1;
    bool down_ = false;
    bool byFinger_ = false;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
};
