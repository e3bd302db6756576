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
// A name a script line finds this very object by, now: its name, @Operation or its path
// A/B, the first of them that leads back to it; "" when none does.
std::string ScriptNameOf(const GameObject& o);
// Where a script's press at a design-space point lands on the screen, and back (the
// camera as it is now).
Vec2 ScreenPointOf(Vec2 world);
Vec2 DesignPointOf(Vec2 screen);
