/*
 * Keeps one static flag for each of the four letter tags, so the letters are tracked independently
 * and the table's row order carries no spelling.
 */
#include "framework/drop_targets/hyousiki.h"

#include "platform/app_state.h"

bool Hyousiki::s = false;
bool Hyousiki::t = false;
bool Hyousiki::o = false;
bool Hyousiki::p = false;

namespace {
const TagFlag flags[] = {
    {"S", &Hyousiki::s},
    {"T", &Hyousiki::t},
    {"O", &Hyousiki::o},
    {"P", &Hyousiki::p},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Hyousiki::Flags() const { return flags; }
