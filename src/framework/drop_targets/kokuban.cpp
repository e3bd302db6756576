/*
 * Tracks "Poster" and two paint tags separately, so code reading the flags can tell which paint it
 * was, not just that paint was present.
 */
#include "framework/drop_targets/kokuban.h"

#include "platform/app_state.h"

bool Kokuban::poster = false;
bool Kokuban::penkiW = false;
bool Kokuban::penkiY = false;

namespace {
const TagFlag flags[] = {
    {"Poster", &Kokuban::poster},
    {"PenkiW", &Kokuban::penkiW},
    {"PenkiY", &Kokuban::penkiY},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Kokuban::Flags() const { return flags; }
