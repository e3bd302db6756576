/*
 * Connects the tag "Manhole" to correct, using one static table for both lookup and reset.
 */
#include "framework/drop_targets/hole.h"

#include "platform/app_state.h"

bool Hole::correct = false;

namespace {
const TagFlag flags[] = {
    {"Manhole", &Hole::correct},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Hole::Flags() const { return flags; }
