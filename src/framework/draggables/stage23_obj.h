#pragma once
// The gift for the cats. Its rows hold in every scene; it stays put while stage 24 reacts to a placed item.
#include "framework/draggable_item.h"

class Stage23Obj : public DraggableItem {
public:
    void Start() override {}  // does not consult the scene

protected:
    const ReleaseRules& Rules() const override;
    Guard DragGuard() const override;
};
