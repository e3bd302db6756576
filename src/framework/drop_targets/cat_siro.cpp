/*
 * Pairs the tag "Sumaho" with kabe2, so this cat's state stays separate from the other cats'
 * flags.
 */
#include "framework/drop_targets/cat_siro.h"

#include "platform/app_state.h"

bool CatSiro::kabe2 = false;

namespace {
const TagFlag flags[] = {
    {"Sumaho", &CatSiro::kabe2},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> CatSiro::Flags() const { return flags; }
