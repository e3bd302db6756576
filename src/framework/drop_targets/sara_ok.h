#pragma once
// The right dish: which item overlaps it.
#include "framework/drop_target_base.h"

class SaraOK : public DropTargetBase {
public:
    static constexpr const char* className = "SaraOK";
    static bool correct, uncorrect, sakanaBone, momo, tomato, beer, water, sake;

protected:
    std::span<const TagFlag> Flags() const override;
};
