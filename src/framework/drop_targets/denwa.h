#pragma once
// The telephone: which item overlaps it.
#include "framework/drop_target_base.h"

class Denwa : public DropTargetBase {
public:
    static constexpr const char* className = "Denwa";
    static bool correct;

protected:
    std::span<const TagFlag> Flags() const override;
};
