#include "framework/drop_target_base.h"

void DropTargetBase::OnTriggerStay2D(GameObject& other) {
    // Sets only: a flag set by one object stays while another object overlaps too.
    for (const TagFlag& f : Flags())
        if (other.tag == f.tag) {
            *f.flag = true;
            return;
        }
}

void DropTargetBase::OnTriggerExit2D(GameObject&) { ClearFlags(Flags()); }

void DropTargetBase::ClearFlags(std::span<const TagFlag> flags) {
    for (const TagFlag& f : flags) *f.flag = false;
}
