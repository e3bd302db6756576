/*
 * Maps three item tags to three independent static flags. The tag is spelled "Nekojarasi" while
 * its flag is nekojarashi, so keep both spellings when editing.
 */
#include "framework/drop_targets/denchu30.h"

#include "platform/app_state.h"

bool Denchu30::flowerW = false;
bool Denchu30::flowerY = false;
bool Denchu30::nekojarashi = false;

namespace {
const TagFlag flags[] = {
    {"FlowerW", &Denchu30::flowerW},
    {"FlowerY", &Denchu30::flowerY},
    {"Nekojarasi", &Denchu30::nekojarashi},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Denchu30::Flags() const { return flags; }
