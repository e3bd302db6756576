#pragma once
// The sign spot on the road: which item overlaps it.
#include "framework/drop_target_base.h"

class Hyousiki : public DropTargetBase {
public:
    static constexpr const char* className = "Hyousiki";
    static bool s, t, o, p;

protected:
    std::span<const TagFlag> Flags() const override;
};
