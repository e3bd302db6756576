/*
 * Holds separate flags for two flower tags and "Haguruma". A new item needs a table row, or the
 * boot reset will miss its flag.
 */
#include "framework/drop_targets/jaguchi.h"

#include "platform/app_state.h"

bool Jaguchi::flowerW = false;
bool Jaguchi::flowerY = false;
bool Jaguchi::haguruma = false;

namespace {
const TagFlag flags[] = {
    {"FlowerW", &Jaguchi::flowerW},
    {"FlowerY", &Jaguchi::flowerY},
    {"Haguruma", &Jaguchi::haguruma},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Jaguchi::Flags() const { return flags; }
