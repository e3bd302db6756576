/*
 * Watches for the tag "En100" alone, through one static flag that the boot reset clears.
 */
#include "framework/drop_targets/slotte.h"

#include "platform/app_state.h"

bool Slotte::en100 = false;

namespace {
const TagFlag flags[] = {
    {"En100", &Slotte::en100},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Slotte::Flags() const { return flags; }
