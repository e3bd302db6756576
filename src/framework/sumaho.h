#pragma once
// The smartphone. Its stage reacts to what it is held over on every frame of the drag;
// letting go always puts it back, so it never leaves the box by a release.
#include "framework/draggable_item.h"

class Sumaho : public DraggableItem {
public:
    // While held: the first row whose flag is set is told, else `none`; `none` again on release.
    Sumaho& WhileHeld(ReleaseRules rows, Use none);

protected:
    void Dragged() override;
    void Released() override;

private:
    ReleaseRules heldOver_;
    Use none_;
};
