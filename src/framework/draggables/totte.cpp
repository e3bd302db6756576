#include "framework/draggables/totte.h"

namespace {
// Rows of stage 18, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Totte::Rules() const { return rules; }
