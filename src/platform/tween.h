#pragma once
// Tweens on an object's transform or image alpha. A new tween on the same property
// of the same object replaces the running one.
#include "platform/object.h"

namespace Tween {
enum class Ease { Linear, OutQuad };
void ScaleTo(GameObject* o, Vec3 scale, double seconds, Ease ease = Ease::OutQuad);
void MoveBy(GameObject* o, Vec3 localDelta, double seconds, Ease ease = Ease::OutQuad);
void MoveTo(GameObject* o, Vec3 local, double seconds, Ease ease = Ease::Linear);
void FadeTo(GameObject* o, float alpha, double seconds, Ease ease = Ease::Linear);
bool Running(GameObject* o);
// Where the object's running move takes it, or where it is when none runs.
Vec3 Destination(GameObject* o);
void AdvanceAll(double dt);
// Whether any tween runs.
bool Busy();
void Reset();
}  // namespace Tween
