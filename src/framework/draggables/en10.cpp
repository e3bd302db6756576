#include "framework/draggables/en10.h"

namespace {
// Rows of stage 7, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& En10::Rules() const { return rules; }
