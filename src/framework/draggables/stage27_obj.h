#pragma once
// The thing for the white frame. Its rows hold in every scene; which list applies depends
// on what stage 27 has already built.
#include "framework/draggable_item.h"

class Stage27Obj : public DraggableItem {
public:
    void Start() override {}  // does not consult the scene

protected:
    const ReleaseRules& Rules() const override;
};
