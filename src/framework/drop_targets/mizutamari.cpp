/*
 * Binds "Baketu" to one static flag; the table has static lifetime, so the returned span stays
 * valid.
 */
#include "framework/drop_targets/mizutamari.h"

#include "platform/app_state.h"

bool Mizutamari::baketu = false;

namespace {
const TagFlag flags[] = {
    {"Baketu", &Mizutamari::baketu},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Mizutamari::Flags() const { return flags; }
