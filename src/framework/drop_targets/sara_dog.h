#pragma once
// The dog's dish: which item overlaps it.
#include "framework/drop_target_base.h"

class SaraDog : public DropTargetBase {
public:
    static constexpr const char* className = "SaraDog";
    static bool bone;

protected:
    std::span<const TagFlag> Flags() const override;
};
