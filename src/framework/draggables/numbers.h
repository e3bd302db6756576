/*
 * Declares a draggable whose Rules() exposes a single constant table by reference.
 */
#pragma once
// The number tile.
#include "framework/draggable_item.h"

class Numbers : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
