#pragma once
// The 10-yen coin.
#include "framework/draggable_item.h"

class En10 : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
