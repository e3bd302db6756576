#pragma once
// The in-stage hint menu. (Being filled in: texts, unlock states, rewarded adverts.)
#include "platform/object.h"
#include "platform/scene.h"

class HintoManager : public Component {
public:
    static bool onHinto;  // true while the menu is open; the pause menu stays shut meanwhile
};

// Builds the hint menu of a stage scene under `parent` (the stage's UI layer): a parent
// object named "HintoManager" with its window, buttons and texts. Returns that object.
GameObject& BuildHintMenu(Scene& scene, GameObject* parent);
