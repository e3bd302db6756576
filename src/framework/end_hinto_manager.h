#pragma once
// The result scene's hint menu: the hints of the stage named by the saved "STAGE".
#include "framework/hint_menu.h"

class EndHintoManager : public HintMenu {
public:
    static bool onHinto;

    void Start() override;

protected:
    bool& MenuOpen() override { return onHinto; }
    std::string GameIdSetting() const override { return "ads_game_id_result"; }

private:
    int stage = 0;  // the stage number read from "STAGE"
};
