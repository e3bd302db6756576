/*
 * Exposes one tag, "Douzou", whose flag is static and therefore outlives any single instance of
 * the class.
 */
#include "framework/drop_targets/douzou.h"

#include "platform/app_state.h"

bool Douzou::douzou = false;

namespace {
const TagFlag flags[] = {
    {"Douzou", &Douzou::douzou},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Douzou::Flags() const { return flags; }
