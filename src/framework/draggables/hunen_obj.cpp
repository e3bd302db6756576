#include "framework/draggables/hunen_obj.h"

namespace {
// Rows of stage 14, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& HunenObj::Rules() const { return rules; }
