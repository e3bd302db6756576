#pragma once
// The non-burnable bin: which item overlaps it.
#include "framework/drop_target_base.h"

class Gomibako_Hunen : public DropTargetBase {
public:
    static constexpr const char* className = "Gomibako_Hunen";
    static bool correct, uncorrect;

protected:
    std::span<const TagFlag> Flags() const override;
};
