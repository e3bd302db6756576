/*
 * Gives six item tags one static flag each. "Stick" and "SigStick" are different tags with
 * different flags, as are the other Sig items, so the full tag text matters in each row.
 */
#include "framework/drop_targets/waku27.h"

#include "platform/app_state.h"

bool Waku27::stick = false;
bool Waku27::candy = false;
bool Waku27::sigStick = false;
bool Waku27::sigKikai = false;
bool Waku27::sigButton = false;
bool Waku27::present = false;

namespace {
const TagFlag flags[] = {
    {"Stick", &Waku27::stick},
    {"Candy", &Waku27::candy},
    {"SigStick", &Waku27::sigStick},
    {"SigKikai", &Waku27::sigKikai},
    {"SigButton", &Waku27::sigButton},
    {"Present", &Waku27::present},
};
ResetOnBoot reset([] { DropTargetBase::ClearFlags(flags); });
}  // namespace

std::span<const TagFlag> Waku27::Flags() const { return flags; }
