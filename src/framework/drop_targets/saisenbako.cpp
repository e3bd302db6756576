/*
 * Gives each of four money tags its own flag, so amounts are told apart by tag and not summed. The
 * flags are static and are cleared together through the table.
 */
#include "framework/drop_targets/saisenbako.h"

#include "platform/app_state.h"

bool Saisenbako::en10 = false;
bool Saisenbako::en100 = false;
bool Saisenbako::en500 = false;
bool Saisenbako::en1000 = false;

namespace {
const TagFlag flags[] = {
    {"En10", &Saisenbako::en10},
    {"En100", &Saisenbako::en100},
    {"En500", &Saisenbako::en500},
    {"En1000", &Saisenbako::en1000},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Saisenbako::Flags() const { return flags; }
