#pragma once
// The thing for the blackboard.
#include "framework/draggable_item.h"

class KokubanThings : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
