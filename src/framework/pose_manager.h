#pragma once
// The pause menu of a stage scene: back to the title or to the stage select. It and the
// in-stage hint menu never stand open together.
#include "platform/object.h"

class Text;

class PoseManager : public Component {
public:
    GameObject* poseMenu = nullptr;
    GameObject* panel = nullptr;  // keeps taps off the stage while the menu is open
    static bool onPose;           // true while the menu is open; the hint menus read it
    Text* top = nullptr;          // caption of the title button
    Text* otherStage = nullptr;   // caption of the stage-select button

    void Start() override;

    void OnPose();
    void OffPose();
    void OnOtherStage();
    void OnFirstScene();
};
