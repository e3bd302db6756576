#include "framework/draggables/foods_ng.h"

namespace {
// Rows of stage 12, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& FoodsNG::Rules() const { return rules; }
