#include "framework/draggables/sakana_bone.h"

namespace {
// Rows of stage 14, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& SakanaBone::Rules() const { return rules; }
