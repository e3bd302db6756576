/*
 * A single table row ties "Nekojarasi" to correct; Flags() returns a view of it, not a copy.
 */
#include "framework/drop_targets/dokan.h"

#include "platform/app_state.h"

bool Dokan::correct = false;

namespace {
const TagFlag flags[] = {
    {"Nekojarasi", &Dokan::correct},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Dokan::Flags() const { return flags; }
