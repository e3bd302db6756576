#include "framework/draggables/manhole.h"

#include "framework/drop_targets/hole.h"
#include "stages/stage03.h"

namespace {
// Rows of stages 3 and 21, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
    {Stage(3),           &Hole::correct,     Call(&Stage3Manager::AttachManhole)},
};
}  // namespace

const ReleaseRules& Manhole::Rules() const { return rules; }
