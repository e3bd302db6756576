#include "framework/draggables/match.h"

namespace {
// Rows of stage 20, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Match::Rules() const { return rules; }
