#pragma once
// The smartphone of stage 29. Stage 29 reacts to the cat it is held over while it is
// dragged; letting go always puts it back, so it never leaves the box by a release.
#include "framework/draggable_item.h"

class Sumaho : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
    void Dragged() override;
    void Released() override;
};
