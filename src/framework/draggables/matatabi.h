/*
 * Declares a draggable whose Rules() returns a reference to one constant table.
 */
#pragma once
// The catnip.
#include "framework/draggable_item.h"

class Matatabi : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
