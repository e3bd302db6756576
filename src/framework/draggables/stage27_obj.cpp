#include "framework/draggables/stage27_obj.h"

namespace {
// Rows used in stage 27 (AnyStage), added with it (docs/framework.md): one list while
// Stage27Manager::item1 is true, the other while it is false.
const ReleaseRules withItem1 = {
    // stage     guard     flag     use
};
const ReleaseRules withoutItem1 = {
    // stage     guard     flag     use
};
}  // namespace

// TO WIRE with stage 27: return Stage27Manager::item1 ? withItem1 : withoutItem1;
const ReleaseRules& Stage27Obj::Rules() const {
    (void)withItem1;
    return withoutItem1;
}
