/*
 * Declares a draggable item that hands out its release rows by reference.
 */
#pragma once
// The burnable rubbish.
#include "framework/draggable_item.h"

class KanenObj : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
