#include "framework/draggables/stage23_fail_obj.h"

namespace {
// Rows used in stage 24 (AnyStage), added with it (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Stage23FailObj::Rules() const { return rules; }

// TO WIRE with stage 24: return FreezeWhile(Stage24Manager::putItem);
Guard Stage23FailObj::DragGuard() const { return {}; }
