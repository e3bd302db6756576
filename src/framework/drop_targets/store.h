#pragma once
// The shop door: which item overlaps it.
#include "framework/drop_target_base.h"

class Store : public DropTargetBase {
public:
    static constexpr const char* className = "Store";
    static bool correct;

protected:
    std::span<const TagFlag> Flags() const override;
};
