/*
 * Tracks "Sakana" and "Match" in separate flags, so both can be true at once; one table serves
 * lookup and reset.
 */
#include "framework/drop_targets/conro.h"

#include "platform/app_state.h"

bool Conro::sakana = false;
bool Conro::match = false;

namespace {
const TagFlag flags[] = {
    {"Sakana", &Conro::sakana},
    {"Match", &Conro::match},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Conro::Flags() const { return flags; }
