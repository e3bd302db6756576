/*
 * Keeps the two flower tags and "Sakana" in separate static flags, which the boot reset clears by
 * walking the same table.
 */
#include "framework/drop_targets/table.h"

#include "platform/app_state.h"

bool Table::flowerW = false;
bool Table::flowerY = false;
bool Table::sakana = false;

namespace {
const TagFlag flags[] = {
    {"FlowerW", &Table::flowerW},
    {"FlowerY", &Table::flowerY},
    {"Sakana", &Table::sakana},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Table::Flags() const { return flags; }
