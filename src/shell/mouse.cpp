#include "shell/mouse.h"

#include "platform/app_state.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/ui.h"

Mouse* Mouse::instance = nullptr;

namespace {
ResetOnBoot reset([] { Mouse::instance = nullptr; });
}

void Mouse::Awake() {
    if (instance) {
        DestroySelf();
        return;
    }
    instance = this;
    KeepAcrossScenes(gameObject);
}

Mouse::~Mouse() {
    if (instance == this) instance = nullptr;
}

// The system pointer stays: a player with a mouse must always see where it is.
void Mouse::Start() {
    if (Mouse_Image) Mouse_Image->color = Color::White(0);
}

Vec2 Mouse::Under() const {
    const GameObject* rect = canvasRect ? canvasRect : gameObject;
    Vec3 world = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
    return (world - rect->WorldPosition()).xy();
}

void Mouse::Update() {
    MousePos = Under();
    if (!Mouse_Image) return;
    Mouse_Image->gameObject->localPosition = Vec3(MousePos);
    if (Input::touchCount() > 0) Mouse_Image->color = Color::White(Input::touchEnded() ? 0 : 1);
}

// Untouched, and the marker already where the pointer is.
bool Mouse::Idle() const {
    if (Input::touchCount() > 0 || Under() != MousePos) return false;
    return !Mouse_Image || Mouse_Image->gameObject->localPosition == Vec3(MousePos);
}
