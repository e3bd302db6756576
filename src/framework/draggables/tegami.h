/*
 * Declares a draggable that gives each instance the same constant release table.
 */
#pragma once
// The letter.
#include "framework/draggable_item.h"

class Tegami : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
