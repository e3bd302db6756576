/*
 * Declares a draggable whose stage 2 rows list SaraOK::correct before SaraNG::uncorrect.
 */
#pragma once
// The fish.
#include "framework/draggable_item.h"

class Sakana : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
