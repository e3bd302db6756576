/*
 * Declares a draggable whose release table is shared, so it holds no per-item state.
 */
#pragma once
// The match.
#include "framework/draggable_item.h"

class Match : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
