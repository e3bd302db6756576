#include "framework/draggables/douzou_cats.h"

namespace {
// Rows of stage 22, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& DouzouCats::Rules() const { return rules; }
