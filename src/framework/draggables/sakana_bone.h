/*
 * Declares a draggable whose release table is one constant, returned by reference.
 */
#pragma once
// The fish bone.
#include "framework/draggable_item.h"

class SakanaBone : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
