#pragma once
// The offering table: which item overlaps it.
#include "framework/drop_target_base.h"

class Table : public DropTargetBase {
public:
    static constexpr const char* className = "Table";
    static bool flowerW, flowerY, sakana;

protected:
    std::span<const TagFlag> Flags() const override;
};
