#pragma once
// The offering for the beckoning-cat table.
#include "framework/draggable_item.h"

class ManekiThings : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
