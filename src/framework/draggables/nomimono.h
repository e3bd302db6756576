/*
 * Declares a draggable whose instances share one constant release table through Rules().
 */
#pragma once
// The drink.
#include "framework/draggable_item.h"

class Nomimono : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
