/*
 * Declares a draggable whose release table is a constant shared between instances.
 */
#pragma once
// The 100-yen coin.
#include "framework/draggable_item.h"

class En100 : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
