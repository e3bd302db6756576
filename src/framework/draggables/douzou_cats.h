/*
 * Declares a draggable that returns its release table by reference, not by copy.
 */
#pragma once
// The cat statue.
#include "framework/draggable_item.h"

class DouzouCats : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
