#include "framework/draggables/tegami.h"

namespace {
// Rows of stage 17, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Tegami::Rules() const { return rules; }
