#pragma once
// The rooms of a street and the two arrows that slide between them. Which arrows a stage
// starts with is fixed by its build index.
#include "platform/object.h"

class CanvusUI : public Component {
public:
    static constexpr int Panel_Center = 1;
    static constexpr int Panel_Right = 2;
    static constexpr int Panel_Left = 0;
    GameObject* ButtonRight = nullptr;
    GameObject* ButtonLeft = nullptr;
    GameObject* PanleWalls = nullptr;  // the container of the rooms; its position frames one

    void Start() override;
    void PushButtonRight();
    void PushButtonLeft();
    // Outcome sequences hide the arrows so the room can no longer change.
    void OffButton();
    void OnButton();

private:
    void DisPlayPanel();
    int stageNo = 0;
    int PanelNo = Panel_Center;
};
