/*
 * Answers pointer and screen questions straight from the Runtime's fields and keeps no state of
 * its own.
 */
#include "platform/input.h"

#include "platform/runtime.h"

namespace Input {
Vec3 mousePosition() { return Vec3(Runtime::Get().pointerScreen); }
bool GetMouseButton(int button) { return button == 0 && Runtime::Get().pointerDown; }
int touchCount() {
    auto& rt = Runtime::Get();
    // The frame of release still counts as one touch.
    return rt.pointerDown || rt.pointerJustReleased ? 1 : 0;
}
bool touchEnded() { return Runtime::Get().pointerJustReleased; }
}  // namespace Input

namespace Screen {
int width() { return Runtime::Get().screenWidth; }
int height() { return Runtime::Get().screenHeight; }
}  // namespace Screen
