#include "framework/draggables/sakana.h"

#include "framework/drop_targets/sara_ng.h"
#include "framework/drop_targets/sara_ok.h"
#include "stages/stage02.h"

namespace {
// Rows of stages 2, 10, 12, 14 and 20, added with each stage (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
    {Stage(2),           &SaraOK::correct,   Call(&Stage2Manager::AttachFishtoOK)},
    {Stage(2),           &SaraNG::uncorrect, Call(&Stage2Manager::AttachFishtoFail)},
};
}  // namespace

const ReleaseRules& Sakana::Rules() const { return rules; }
