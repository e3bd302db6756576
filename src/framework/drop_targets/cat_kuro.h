#pragma once
// The black cat: which item overlaps it.
#include "framework/drop_target_base.h"

class CatKuro : public DropTargetBase {
public:
    static constexpr const char* className = "CatKuro";
    static bool kabe1;

protected:
    std::span<const TagFlag> Flags() const override;
};
