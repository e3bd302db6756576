/*
 * Declares a draggable that keeps no rows per object; Rules() returns a shared table.
 */
#pragma once
// The wrong food.
#include "framework/draggable_item.h"

class FoodsNG : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
