#include "framework/draggables/numbers.h"

namespace {
// Rows of stage 16, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Numbers::Rules() const { return rules; }
