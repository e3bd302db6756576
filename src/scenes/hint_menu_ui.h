#pragma once
// The hint menu's objects, the same in a stage scene and in the result scene: the menu
// window with one entry per hint (unlock button, reopen button, dark cover) and one
// window per hint. Every object is named after the field it fills.
#include <string>

#include "platform/scene.h"

class HintMenu;

namespace HintMenuUi {
// Fills `menu` with objects built under `root` (which gets its own layer above the scene);
// `lift` raises the menu and the hint windows (units), to keep them clear of a banner.
void Build(Scene& s, GameObject& root, HintMenu& menu, float lift = 0);
// The round bulb button that opens the menu.
GameObject& OpenButton(Scene& s, GameObject* parent, HintMenu& menu, const std::string& name, Vec2 pos);
}  // namespace HintMenuUi

// Builds the hint menu of a stage scene under `parent` (the stage's UI layer): the button
// that opens it, and a parent object named "HintoManager" with the menu, its entries and
// the hint windows. Returns that object.
GameObject& BuildHintMenu(Scene& scene, GameObject* parent);
