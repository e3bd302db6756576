/*
 * Maps eight item tags to separate static flags, so code can react to the exact item on the dish.
 */
#include "framework/drop_targets/sara_ok.h"

#include "platform/app_state.h"

bool SaraOK::correct = false;
bool SaraOK::uncorrect = false;
bool SaraOK::sakanaBone = false;
bool SaraOK::momo = false;
bool SaraOK::tomato = false;
bool SaraOK::beer = false;
bool SaraOK::water = false;
bool SaraOK::sake = false;

namespace {
// The same tag "Sakana" means correct here but uncorrect in SaraNG; the meaning belongs to the
// target.
const TagFlag flags[] = {
    {"Sakana", &SaraOK::correct},
    {"Matatabi", &SaraOK::uncorrect},
    {"SakanaBone", &SaraOK::sakanaBone},
    {"Momo", &SaraOK::momo},
    {"Tomato", &SaraOK::tomato},
    {"Beer", &SaraOK::beer},
    {"Water", &SaraOK::water},
    {"Sake", &SaraOK::sake},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> SaraOK::Flags() const { return flags; }
