/*
 * Treats both listed tags as wrong but keeps them apart: "Sakana" maps to uncorrect and "Matatabi"
 * to uncorrect1.
 */
#include "framework/drop_targets/sara_ng.h"

#include "platform/app_state.h"

bool SaraNG::uncorrect = false;
bool SaraNG::uncorrect1 = false;

namespace {
const TagFlag flags[] = {
    {"Sakana", &SaraNG::uncorrect},
    {"Matatabi", &SaraNG::uncorrect1},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> SaraNG::Flags() const { return flags; }
