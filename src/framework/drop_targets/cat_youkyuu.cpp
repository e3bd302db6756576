/*
 * Gives each of four item tags its own static flag; the tag "False" drives uncorrect, so tag and
 * flag names need not match. The boot reset walks the same table.
 */
#include "framework/drop_targets/cat_youkyuu.h"

#include "platform/app_state.h"

bool CatYoukyuu::uncorrect = false;
bool CatYoukyuu::dia = false;
bool CatYoukyuu::hat = false;
bool CatYoukyuu::ring = false;

namespace {
const TagFlag flags[] = {
    {"False", &CatYoukyuu::uncorrect},
    {"Dia", &CatYoukyuu::dia},
    {"Hat", &CatYoukyuu::hat},
    {"Ring", &CatYoukyuu::ring},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> CatYoukyuu::Flags() const { return flags; }
