#include "framework/draggables/maneki_things.h"

namespace {
// Rows of stage 22, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& ManekiThings::Rules() const { return rules; }
