#include "framework/draggables/en100.h"

namespace {
// Rows of stage 15, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& En100::Rules() const { return rules; }
