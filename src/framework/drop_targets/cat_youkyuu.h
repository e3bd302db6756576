#pragma once
// The cats asking for a gift: which item overlaps it.
#include "framework/drop_target_base.h"

class CatYoukyuu : public DropTargetBase {
public:
    static constexpr const char* className = "CatYoukyuu";
    static bool uncorrect, dia, hat, ring;

protected:
    std::span<const TagFlag> Flags() const override;
};
