#pragma once
// The paint can.
#include "framework/draggable_item.h"

class Penki : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
