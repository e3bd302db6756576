#pragma once
// The road marking: which item overlaps it.
#include "framework/drop_target_base.h"

class RoadMoji : public DropTargetBase {
public:
    static constexpr const char* className = "RoadMoji";
    static bool correct, uncorrectP, uncorrectY;

protected:
    std::span<const TagFlag> Flags() const override;
};
