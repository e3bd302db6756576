/*
 * Declares a draggable whose Rules() refers to one constant, file-level table.
 */
#pragma once
// The coin.
#include "framework/draggable_item.h"

class Ens : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
