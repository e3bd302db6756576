#include "framework/draggables/nomimono.h"

namespace {
// Rows of stages 15 and 18, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Nomimono::Rules() const { return rules; }
