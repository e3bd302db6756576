#pragma once
// An item of the box that the player drags into the street. On release it looks at the
// drop-target flags of the rows its stage gave it (release_rules.h): the first one set
// uses the item, none set snaps it back to where it was pressed.
#include "framework/drag_grip.h"
#include "framework/release_rules.h"

class IconManager;

class DraggableItem : public DragGrip {
public:
    IconManager* iconManager = nullptr;  // this item's record in the box

    // The stage's rows, in the order they are tested.
    DraggableItem& Uses(ReleaseRules rows);
    // Rows that replace those of Uses while a class-wide flag holds.
    DraggableItem& UsesWhile(const bool& flag, ReleaseRules rows);
    // While the flag holds, drags leave the item where it is (the release still runs).
    DraggableItem& FreezeWhile(const bool& flag);

    void Start() override;  // takes the scene's build index
    void OnPointerDown() override;
    void OnPointerDrag() override;  // every frame while held
    void OnPointerUp() override;

protected:
    // After every drag step.
    virtual void Dragged() {}
    virtual void Released();
    // The use: hide, leave the box, tell the stage, consume the flag.
    void UseBy(const ReleaseRule& row);
    const ReleaseRules& Rows() const;

    int stageNo = 0;

private:
    ReleaseRules rows_;
    ReleaseRules rowsWhile_;
    const bool* rowsWhileFlag_ = nullptr;
    Guard dragGuard_;
};
