#pragma once
// The in-stage hint menu: the hints of the stage being played.
#include "framework/hint_menu.h"

class HintoManager : public HintMenu {
public:
    static bool onHinto;  // true while the menu is open; the pause menu stays shut meanwhile

    void Start() override;

protected:
    bool& MenuOpen() override { return onHinto; }
    std::string GameIdSetting() const override { return "ads_game_id"; }
};
