/*
 * Offers the base class one row, "Tegami", whose flag the boot reset also clears.
 */
#include "framework/drop_targets/post.h"

#include "platform/app_state.h"

bool Post::tegami = false;

namespace {
const TagFlag flags[] = {
    {"Tegami", &Post::tegami},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Post::Flags() const { return flags; }
