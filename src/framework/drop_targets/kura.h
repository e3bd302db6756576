#pragma once
// The storehouse: which item overlaps it.
#include "framework/drop_target_base.h"

class Kura : public DropTargetBase {
public:
    static constexpr const char* className = "Kura";
    static bool key;

protected:
    std::span<const TagFlag> Flags() const override;
};
