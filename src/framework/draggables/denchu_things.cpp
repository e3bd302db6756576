#include "framework/draggables/denchu_things.h"

namespace {
// Rows of stage 30, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& DenchuThings::Rules() const { return rules; }
