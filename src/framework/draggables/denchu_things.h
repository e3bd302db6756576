#pragma once
// The thing for the utility pole.
#include "framework/draggable_item.h"

class DenchuThings : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
