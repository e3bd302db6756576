/*
 * Mirrors the non-burnable bin with the roles swapped: "Kanen" and "SakanaBone" share correct, and
 * "Hunen" feeds uncorrect. Clearing a shared flag twice on reset is harmless.
 */
#include "framework/drop_targets/gomibako_kanen.h"

#include "platform/app_state.h"

bool Gomibako_Kanen::correct = false;
bool Gomibako_Kanen::uncorrect = false;

namespace {
const TagFlag flags[] = {
    {"Kanen", &Gomibako_Kanen::correct},
    {"SakanaBone", &Gomibako_Kanen::correct},
    {"Hunen", &Gomibako_Kanen::uncorrect},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Gomibako_Kanen::Flags() const { return flags; }
