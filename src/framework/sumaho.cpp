/*
 * Turns the phone's drag into calls to its stage, and its release into a snap back.
 */
#include "framework/sumaho.h"

Sumaho& Sumaho::WhileHeld(ReleaseRules rows, Use none) {
    heldOver_ = std::move(rows);
    none_ = std::move(none);
    return *this;
}

void Sumaho::Dragged() {
    for (const ReleaseRule& row : heldOver_)
        if (*row.flag) {
            Tell(row.use);
            // One row at most is told per call, so row order decides between overlapping targets.
            return;
        }
    Tell(none_);
}

void Sumaho::Released() {
    SnapBack();
    Tell(none_);
}
