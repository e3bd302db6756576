/*
 * Declares a draggable whose Rules() returns one table shared by its instances.
 */
#pragma once
// The bone.
#include "framework/draggable_item.h"

class Bone : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
