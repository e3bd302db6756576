#pragma once
// The candidate handle for the water tap.
#include "framework/draggable_item.h"

class Totte : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
