#pragma once
// Finding what a script line names: an object name, a path "A/B", or "@Operation(arg)",
// the active object whose tap is bound to that operation.
#include <string>

#include "platform/object.h"

// Null with a reason when nothing matches.
GameObject* FindTarget(const std::string& target, std::string& why);
// Where a finger would press it, in design units.
Vec2 TapPoint(const GameObject& o);
// Whether a design-space point is on the visible screen.
bool OnScreen(Vec2 world);
// The operations a tap on the object calls, in order, comma-separated ("" if none).
std::string TapOperation(const GameObject& o);
