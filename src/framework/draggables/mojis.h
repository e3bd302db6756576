#pragma once
// The letter tile. It stays put while the crossing of stage 17 runs.
#include "framework/draggable_item.h"

class Mojis : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
    Guard DragGuard() const override;
};
