/*
 * Declares a draggable whose stage 3 row ties Hole::correct to Stage3Manager::AttachManhole.
 */
#pragma once
// The manhole cover.
#include "framework/draggable_item.h"

class Manhole : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
