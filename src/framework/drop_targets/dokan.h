#pragma once
// The pipe: which item overlaps it.
#include "framework/drop_target_base.h"

class Dokan : public DropTargetBase {
public:
    static constexpr const char* className = "Dokan";
    static bool correct;

protected:
    std::span<const TagFlag> Flags() const override;
};
