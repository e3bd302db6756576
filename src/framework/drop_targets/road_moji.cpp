/*
 * Separates three paint tags: "PenkiW" sets the flag correct, while "PenkiP" and "PenkiY" have
 * their own uncorrect flags, so the two wrong paints stay distinguishable.
 */
#include "framework/drop_targets/road_moji.h"

#include "platform/app_state.h"

bool RoadMoji::correct = false;
bool RoadMoji::uncorrectP = false;
bool RoadMoji::uncorrectY = false;

namespace {
const TagFlag flags[] = {
    {"PenkiW", &RoadMoji::correct},
    {"PenkiP", &RoadMoji::uncorrectP},
    {"PenkiY", &RoadMoji::uncorrectY},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> RoadMoji::Flags() const { return flags; }
