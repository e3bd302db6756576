#pragma once
// The postbox: which item overlaps it.
#include "framework/drop_target_base.h"

class Post : public DropTargetBase {
public:
    static constexpr const char* className = "Post";
    static bool tegami;

protected:
    std::span<const TagFlag> Flags() const override;
};
