#pragma once
// A draggable object that turns into another one when it touches its counterpart; let go
// anywhere else, it goes back to where it stood when the scene started.
#include <vector>

#include "framework/drag_grip.h"

class CreateAddItem : public DragGrip {
public:
    GameObject* NewItem = nullptr;     // shown once the counterpart was touched
    std::vector<GameObject*> Items;    // hidden then
    bool onNewItem = false;

    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnTriggerEnter2D(GameObject& other) override;

private:
    int stageNo = 0;
};
