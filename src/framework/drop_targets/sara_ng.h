#pragma once
// The wrong dish: which item overlaps it.
#include "framework/drop_target_base.h"

class SaraNG : public DropTargetBase {
public:
    static constexpr const char* className = "SaraNG";
    static bool uncorrect, uncorrect1;

protected:
    std::span<const TagFlag> Flags() const override;
};
