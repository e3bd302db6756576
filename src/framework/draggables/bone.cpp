#include "framework/draggables/bone.h"

namespace {
// Rows of stage 12, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Bone::Rules() const { return rules; }
