/*
 * Associates the tag "Key" with a static flag that can be read without an instance.
 */
#include "framework/drop_targets/kura.h"

#include "platform/app_state.h"

bool Kura::key = false;

namespace {
const TagFlag flags[] = {
    {"Key", &Kura::key},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Kura::Flags() const { return flags; }
