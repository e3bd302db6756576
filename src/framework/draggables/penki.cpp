#include "framework/draggables/penki.h"

namespace {
// Rows of stage 11, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Penki::Rules() const { return rules; }
