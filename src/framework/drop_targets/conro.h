#pragma once
// The stove: which item overlaps it.
#include "framework/drop_target_base.h"

class Conro : public DropTargetBase {
public:
    static constexpr const char* className = "Conro";
    static bool sakana, match;

protected:
    std::span<const TagFlag> Flags() const override;
};
