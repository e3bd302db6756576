#pragma once
// The hole: which item overlaps it.
#include "framework/drop_target_base.h"

class Hole : public DropTargetBase {
public:
    static constexpr const char* className = "Hole";
    static bool correct;

protected:
    std::span<const TagFlag> Flags() const override;
};
