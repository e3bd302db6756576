#pragma once
// The puddle: which item overlaps it.
#include "framework/drop_target_base.h"

class Mizutamari : public DropTargetBase {
public:
    static constexpr const char* className = "Mizutamari";
    static bool baketu;

protected:
    std::span<const TagFlag> Flags() const override;
};
