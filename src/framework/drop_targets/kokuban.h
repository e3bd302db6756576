#pragma once
// The blackboard: which item overlaps it.
#include "framework/drop_target_base.h"

class Kokuban : public DropTargetBase {
public:
    static constexpr const char* className = "Kokuban";
    static bool poster, penkiW, penkiY;

protected:
    std::span<const TagFlag> Flags() const override;
};
