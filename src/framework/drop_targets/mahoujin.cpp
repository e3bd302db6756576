/*
 * Maps the digit tags "4", "5" and "6" to moji4, moji5 and moji6; the tags are strings, not
 * numbers.
 */
#include "framework/drop_targets/mahoujin.h"

#include "platform/app_state.h"

bool Mahoujin::moji4 = false;
bool Mahoujin::moji5 = false;
bool Mahoujin::moji6 = false;

namespace {
const TagFlag flags[] = {
    {"4", &Mahoujin::moji4},
    {"5", &Mahoujin::moji5},
    {"6", &Mahoujin::moji6},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Mahoujin::Flags() const { return flags; }
