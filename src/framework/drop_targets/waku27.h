#pragma once
// The white frame: which item overlaps it.
#include "framework/drop_target_base.h"

class Waku27 : public DropTargetBase {
public:
    static constexpr const char* className = "Waku27";
    static bool stick, candy, sigStick, sigKikai, sigButton, present;

protected:
    std::span<const TagFlag> Flags() const override;
};
