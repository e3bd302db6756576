/*
 * Moves an object with the pointer by converting screen positions to world space at the depth the
 * object had when grabbed.
 */
#include "framework/drag_grip.h"

#include "platform/camera.h"
#include "platform/input.h"

namespace {
Vec3 PointerAt(float depth) {
    Vec3 m = Input::mousePosition();
    return Camera::main()->ScreenToWorldPoint({m.x, m.y, depth});
}
}  // namespace

void DragGrip::Grab(bool keepHome) {
    Vec3 at = gameObject->WorldPosition();
    if (!keepHome) objectPositon = at;
    screenPoint = Camera::main()->WorldToScreenPoint(at);
    // Needs the depth set just above; Follow adds this back so the object does not jump to the
    // pointer.
    offset = at - PointerAt(screenPoint.z);
}

void DragGrip::Follow() { gameObject->SetWorldPosition(PointerAt(screenPoint.z) + offset); }

void DragGrip::SnapBack() { gameObject->SetWorldPosition(objectPositon); }
