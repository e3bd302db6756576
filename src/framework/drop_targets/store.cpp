/*
 * Maps "Key" to correct; Kura uses the same tag with a separate flag.
 */
#include "framework/drop_targets/store.h"

#include "platform/app_state.h"

bool Store::correct = false;

namespace {
const TagFlag flags[] = {
    {"Key", &Store::correct},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Store::Flags() const { return flags; }
