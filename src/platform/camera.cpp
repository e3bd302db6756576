#include "platform/camera.h"

#include "platform/runtime.h"

float Camera::aspect() const {
    auto& rt = Runtime::Get();
    return rt.screenHeight > 0 ? static_cast<float>(rt.screenWidth) / rt.screenHeight : 1.0f;
}

Vec2 Camera::VisibleHalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    auto& rt = Runtime::Get();
    Vec3 cam = gameObject ? gameObject->WorldPosition() : Vec3();
    float ppu = rt.screenHeight / (2 * orthographicSize);  // pixels per unit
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
    if (Scene* s = rt.Active())
        for (auto* o : s->Objects())
            if (o->activeInHierarchy())
                if (auto* c = o->GetComponent<Camera>()) return c;
    static Camera* fallback = new Camera;  // outlives every scene
    return fallback;
}
