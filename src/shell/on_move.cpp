#include "shell/on_move.h"

#include "platform/tween.h"
#include "shell/sound_controller.h"

namespace {
constexpr float kDistance = 200;
constexpr double kSeconds = 1.0;
}  // namespace

// The move is relative to where the object stands, so a tap mid-move turns it around there.
void OnMove::MoveRight() {
    PlaySE(0);
    Tween::MoveBy(gameObject, {moveRight ? -kDistance : kDistance, 0, 0}, kSeconds);
    moveRight = !moveRight;
}

void OnMove::MoveLeft() {
    PlaySE(0);
    Tween::MoveBy(gameObject, {moveLeft ? kDistance : -kDistance, 0, 0}, kSeconds);
    moveLeft = !moveLeft;
}
