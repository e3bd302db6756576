#pragma once
// The burnable bin: which item overlaps it.
#include "framework/drop_target_base.h"

class Gomibako_Kanen : public DropTargetBase {
public:
    static constexpr const char* className = "Gomibako_Kanen";
    static bool correct, uncorrect;

protected:
    std::span<const TagFlag> Flags() const override;
};
