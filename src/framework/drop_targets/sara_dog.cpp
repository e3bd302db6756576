/*
 * Relates the tag "Bone" to one static flag, shared by all instances and cleared on boot.
 */
#include "framework/drop_targets/sara_dog.h"

#include "platform/app_state.h"

bool SaraDog::bone = false;

namespace {
const TagFlag flags[] = {
    {"Bone", &SaraDog::bone},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> SaraDog::Flags() const { return flags; }
