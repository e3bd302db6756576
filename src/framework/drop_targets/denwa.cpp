/*
 * Links the tag "En10" to the static flag correct through a table also used for resetting.
 */
#include "framework/drop_targets/denwa.h"

#include "platform/app_state.h"

bool Denwa::correct = false;

namespace {
const TagFlag flags[] = {
    {"En10", &Denwa::correct},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Denwa::Flags() const { return flags; }
