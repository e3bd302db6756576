#include "framework/draggables/mojis.h"

namespace {
// Rows of stage 17, added with it (docs/framework.md).
const ReleaseRules rules = {
    // stage     guard     flag     use
};
}  // namespace

const ReleaseRules& Mojis::Rules() const { return rules; }

// TO WIRE with stage 17: return FreezeWhile(Stage17Manager::startgame);
Guard Mojis::DragGuard() const { return {}; }
