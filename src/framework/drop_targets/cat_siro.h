#pragma once
// The white cat: which item overlaps it.
#include "framework/drop_target_base.h"

class CatSiro : public DropTargetBase {
public:
    static constexpr const char* className = "CatSiro";
    static bool kabe2;

protected:
    std::span<const TagFlag> Flags() const override;
};
