/*
 * Converts between design units and screen pixels through one scale, the screen height divided by
 * twice orthographicSize, measured around the world position of the camera's object. The scale and
 * the screen size are worked out anew from the Runtime on each call, so results follow a resize or
 * a moved camera at once. A camera without an object counts as standing at the origin.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/runtime.h"

float Camera::aspect() const {
    auto& rt = Runtime::Get();
    return rt.screenHeight > 0 ? static_cast<float>(rt.screenWidth) / rt.screenHeight : 1.0f;
}

Vec2 Camera::VisibleHalfExtents() const {
    float half = orthographicSize * aspect();
    // On a 1000 by 2000 screen a size of 960 shows 480 units to each side; a frameWidth of 800
    // cuts that to 400.
    if (frameWidth > 0) half = std::min(half, frameWidth / 2);
    return {half, orthographicSize};
}

Rect Camera::FrameOnScreen() const {
    auto& rt = Runtime::Get();
    float w = static_cast<float>(rt.screenWidth), h = static_cast<float>(rt.screenHeight);
    if (frameWidth <= 0 || orthographicSize <= 0) return {0, 0, w, h};
    float ppu = h / (2 * orthographicSize);
    float cx = WorldToScreenPoint(gameObject ? gameObject->WorldPosition() : Vec3()).x;
    float left = std::max(0.0f, cx - frameWidth * ppu / 2), right = std::min(w, cx + frameWidth * ppu / 2);
    // A frame wholly off one side would come out with a negative width, so it is held at 0.
    return {left, 0, std::max(0.0f, right - left), h};
}

bool Camera::InFrame(Vec2 world) const {
    Vec2 half = VisibleHalfExtents();
    Vec3 c = gameObject ? gameObject->WorldPosition() : Vec3();
    return world.x >= c.x - half.x && world.x <= c.x + half.x && world.y >= c.y - half.y && world.y <= c.y + half.y;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    auto& rt = Runtime::Get();
    Vec3 cam = gameObject ? gameObject->WorldPosition() : Vec3();
    float ppu = rt.screenHeight / (2 * orthographicSize);  // pixels per unit
    // Depth is measured from cam.z - 10; ScreenToWorldPoint adds the same amount back, so the two
    // undo each other.
    return {(world.x - cam.x) * ppu + rt.screenWidth / 2.0f, (world.y - cam.y) * ppu + rt.screenHeight / 2.0f, world.z - (cam.z - 10)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    auto& rt = Runtime::Get();
    Vec3 cam = gameObject ? gameObject->WorldPosition() : Vec3();
    float ppu = rt.screenHeight / (2 * orthographicSize);
    return {(screen.x - rt.screenWidth / 2.0f) / ppu + cam.x, (screen.y - rt.screenHeight / 2.0f) / ppu + cam.y, screen.z + (cam.z - 10)};
}

Camera* Camera::main() {
    auto& rt = Runtime::Get();
    if (Scene* s = rt.Active()) {
        Camera* found = nullptr;
        s->FirstObject([&](GameObject& o) { return o.activeInHierarchy() && (found = o.GetComponent<Camera>()); });
        if (found) return found;
    }
    static Camera* fallback = new Camera;  // outlives every scene
    return fallback;
}
