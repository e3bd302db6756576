#include "framework/draggables/kokuban_things.h"

namespace {
// Rows of stage 26, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& KokubanThings::Rules() const { return rules; }
