/*
 * Supplies the base class with a one-row table linking the tag "Sumaho" to the shared flag kabe1.
 */
#include "framework/drop_targets/cat_kuro.h"

#include "platform/app_state.h"

bool CatKuro::kabe1 = false;

namespace {
const TagFlag flags[] = {
    {"Sumaho", &CatKuro::kabe1},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> CatKuro::Flags() const { return flags; }
