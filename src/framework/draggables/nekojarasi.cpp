#include "framework/draggables/nekojarasi.h"

#include "framework/drop_targets/dokan.h"
#include "stages/stage01.h"

namespace {
// Rows of stage 1, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
    {Stage(1),           &Dokan::correct,    Call(&Stage1Manager::AttachNekojarasiToDenchu)},
};
}  // namespace

const ReleaseRules& Nekojarasi::Rules() const { return rules; }
