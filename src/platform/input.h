#pragma once
// The one pointer (mouse or first touch), in screen pixels with origin bottom-left.
#include "platform/math.h"

namespace Input {
Vec3 mousePosition();
bool GetMouseButton(int button);
int touchCount();
// True on the frame the pointer was released.
bool touchEnded();
}  // namespace Input

namespace Screen {
int width();
int height();
}  // namespace Screen
