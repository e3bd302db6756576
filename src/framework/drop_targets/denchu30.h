#pragma once
// The utility pole: which item overlaps it.
#include "framework/drop_target_base.h"

class Denchu30 : public DropTargetBase {
public:
    static constexpr const char* className = "Denchu30";
    static bool flowerW, flowerY, nekojarashi;

protected:
    std::span<const TagFlag> Flags() const override;
};
