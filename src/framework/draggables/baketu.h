/*
 * Declares a draggable item that supplies its release rows through Rules().
 */
#pragma once
// The bucket.
#include "framework/draggable_item.h"

class Baketu : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
