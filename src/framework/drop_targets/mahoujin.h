#pragma once
// The magic square: which item overlaps it.
#include "framework/drop_target_base.h"

class Mahoujin : public DropTargetBase {
public:
    static constexpr const char* className = "Mahoujin";
    static bool moji4, moji5, moji6;

protected:
    std::span<const TagFlag> Flags() const override;
};
