#pragma once
// The water tap: which item overlaps it.
#include "framework/drop_target_base.h"

class Jaguchi : public DropTargetBase {
public:
    static constexpr const char* className = "Jaguchi";
    static bool flowerW, flowerY, haguruma;

protected:
    std::span<const TagFlag> Flags() const override;
};
