#pragma once
// The calico cat: which item overlaps it.
#include "framework/drop_target_base.h"

class CatMike : public DropTargetBase {
public:
    static constexpr const char* className = "CatMike";
    static bool kabe3;

protected:
    std::span<const TagFlag> Flags() const override;
};
