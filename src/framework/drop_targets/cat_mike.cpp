/*
 * The tag "Sumaho" maps to kabe3 here, a static flag shared by all instances and cleared on boot.
 */
#include "framework/drop_targets/cat_mike.h"

#include "platform/app_state.h"

bool CatMike::kabe3 = false;

namespace {
const TagFlag flags[] = {
    {"Sumaho", &CatMike::kabe3},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> CatMike::Flags() const { return flags; }
