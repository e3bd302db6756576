#include "framework/draggables/ens.h"

namespace {
// Rows of stage 22, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Ens::Rules() const { return rules; }
