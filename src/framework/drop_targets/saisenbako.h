#pragma once
// The offertory box: which item overlaps it.
#include "framework/drop_target_base.h"

class Saisenbako : public DropTargetBase {
public:
    static constexpr const char* className = "Saisenbako";
    static bool en10, en100, en500, en1000;

protected:
    std::span<const TagFlag> Flags() const override;
};
