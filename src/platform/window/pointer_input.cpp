/*
 * Turns SDL mouse and finger events into single-pointer events, with down_ and byFinger_ recording
 * which device holds the press, so only that device or Cancel ends it. Positions depend on the
 * last SetView, so it has to be called before events are translated and again when the size
 * changes.
 */
#include "platform/window/pointer_input.h"

void PointerInput::SetView(int w, int h, float sx, float sy) {
    width_ = w;
    height_ = h;
    scaleX_ = sx;
    scaleY_ = sy;
}

std::optional<PointerEvent> PointerInput::Translate(const SDL_Event& e) {
    // Remembers the newest position, which Cancel needs because it has no event to read one from.
    auto out = [&](PointerEvent::Kind k, Vec2 p) {
        last_ = p;
        return std::optional<PointerEvent>(PointerEvent{k, p});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || down_) break;
            down_ = true;
            byFinger_ = false;
            // With height_ 1600 and scaleY_ 2, a window y of 100 becomes 1600 - 200 = 1400.
            return out(PointerEvent::Press, FromWindow(e.button.x, e.button.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !down_ || byFinger_) break;
            down_ = false;
            return out(PointerEvent::Release, FromWindow(e.button.x, e.button.y));
        case SDL_MOUSEMOTION:
            // Moves without a button still go: the pointer marker follows the mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID || (down_ && byFinger_)) break;
            return out(PointerEvent::Move, FromWindow(e.motion.x, e.motion.y));
        case SDL_FINGERDOWN:
            if (down_) break;
            down_ = true;
            byFinger_ = true;
            finger_ = e.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so no scale applies: y 0.25
            // at height_ 800 becomes 600.
            return out(PointerEvent::Press, FromFinger(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERMOTION:
            if (!down_ || !byFinger_ || e.tfinger.fingerId != finger_) break;
            return out(PointerEvent::Move, FromFinger(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERUP:
            if (!down_ || !byFinger_ || e.tfinger.fingerId != finger_) break;
            down_ = false;
            return out(PointerEvent::Release, FromFinger(e.tfinger.x, e.tfinger.y));
        default: break;
    }
    return std::nullopt;
}

std::optional<PointerEvent> PointerInput::Cancel() {
    if (!down_) return std::nullopt;
    // The button or finger lifted later then finds down_ false and is dropped, so a press is not
    // released twice.
    down_ = false;
    return PointerEvent{PointerEvent::Release, last_};
}
