/*
 * Declares a draggable whose instances all get the same table from Rules().
 */
#pragma once
// The key.
#include "framework/draggable_item.h"

class Key : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
