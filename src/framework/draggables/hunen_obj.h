/*
 * Declares a draggable whose release rows sit in one constant table behind Rules().
 */
#pragma once
// The non-burnable rubbish.
#include "framework/draggable_item.h"

class HunenObj : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
