/*
 * Sorts three item tags into two flags: "Hunen" feeds correct, while "SakanaBone" and "Kanen"
 * share uncorrect, so that flag alone cannot tell which item it was.
 */
#include "framework/drop_targets/gomibako_hunen.h"

#include "platform/app_state.h"

bool Gomibako_Hunen::correct = false;
bool Gomibako_Hunen::uncorrect = false;

namespace {
const TagFlag flags[] = {
    {"Hunen", &Gomibako_Hunen::correct},
    {"SakanaBone", &Gomibako_Hunen::uncorrect},
    {"Kanen", &Gomibako_Hunen::uncorrect},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Gomibako_Hunen::Flags() const { return flags; }
