#include "framework/draggables/matatabi.h"

namespace {
// Rows of stages 10 and 30, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Matatabi::Rules() const { return rules; }
