#pragma once
// An item of the box that the player drags into the street. On release it looks at the
// drop-target flags its table names for the scene (release_rules.h): the first one set
// uses the item, none set snaps it back to where it was pressed.
#include "framework/drag_grip.h"
#include "framework/release_rules.h"

class IconManager;

class DraggableItem : public DragGrip {
public:
    IconManager* iconManager = nullptr;  // this item's record in the box

    void Start() override;  // takes the scene's build index
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    // The rows of this kind of item, in the order they are tested.
    virtual const ReleaseRules& Rules() const = 0;
    // While it holds, drags leave the item where it is (the release still runs).
    virtual Guard DragGuard() const { return {}; }
    // After every drag move.
    virtual void Dragged() {}
    virtual void Released();
    // The use: hide, leave the box, tell the stage, consume the flag.
    void UseBy(const ReleaseRule& row);

    int stageNo = 0;
};

// A use that is not a row (a handler called while dragging); empty until its stage lands.
inline void Tell(const Use& use) {
    if (use) use();
}
