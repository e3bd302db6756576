#pragma once
// The statue stand: which item overlaps it.
#include "framework/drop_target_base.h"

class Douzou : public DropTargetBase {
public:
    static constexpr const char* className = "Douzou";
    static bool douzou;

protected:
    std::span<const TagFlag> Flags() const override;
};
