#include "framework/draggables/sumaho.h"

#include "framework/drop_targets/cat_kuro.h"
#include "framework/drop_targets/cat_mike.h"
#include "framework/drop_targets/cat_siro.h"

namespace {
const ReleaseRules none;

// TO WIRE with stage 29 (Stage29Manager does not exist yet):
//   toKuro = Call(&Stage29Manager::AttachSumahoToKuro), toSiro = ...AttachSumahoToSiro,
//   toMike = ...AttachSumahoToMike, toNone = ...AttachSumahoToNone.
const Use toKuro;
const Use toSiro;
const Use toMike;
const Use toNone;
}  // namespace

const ReleaseRules& Sumaho::Rules() const { return none; }

void Sumaho::Dragged() {
    if (CatKuro::kabe1)
        Tell(toKuro);
    else if (CatSiro::kabe2)
        Tell(toSiro);
    else if (CatMike::kabe3)
        Tell(toMike);
    else
        Tell(toNone);
}

void Sumaho::Released() {
    SnapBack();
    Tell(toNone);
}
