#include "framework/draggables/key.h"

namespace {
// Rows of stages 7, 12, 14 and 22, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Key::Rules() const { return rules; }
