#pragma once
// The slot machine: which item overlaps it.
#include "framework/drop_target_base.h"

class Slotte : public DropTargetBase {
public:
    static constexpr const char* className = "Slotte";
    static bool en100;

protected:
    std::span<const TagFlag> Flags() const override;
};
