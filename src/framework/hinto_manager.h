#pragma once
// The in-stage hint menu: the hints of the stage being played.
#include "framework/hint_menu.h"
#include "platform/scene.h"

class HintoManager : public HintMenu {
public:
    static bool onHinto;  // true while the menu is open; the pause menu stays shut meanwhile

    void Start() override;

protected:
    bool& MenuOpen() override { return onHinto; }
    std::string GameIdSetting() const override { return "ads_game_id"; }
};

// Builds the hint menu of a stage scene under `parent` (the stage's UI layer): the button
// that opens it, and a parent object named "HintoManager" with the menu, its entries and
// the hint windows. Returns that object.
GameObject& BuildHintMenu(Scene& scene, GameObject* parent);
