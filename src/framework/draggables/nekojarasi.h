/*
 * Declares a draggable whose stage 1 row ties Dokan::correct to
 * Stage1Manager::AttachNekojarasiToDenchu.
 */
#pragma once
// The cat teaser.
#include "framework/draggable_item.h"

class Nekojarasi : public DraggableItem {
protected:
    const ReleaseRules& Rules() const override;
};
