#include "framework/drop_targets.h"

#include "platform/app_state.h"

namespace {
template <class... T>
void ClearAll() {
    (DropTargetBase::ClearFlags(T::flags), ...);
}

// A new game starts with every flag down; scene changes keep them (the targets' overlaps end them).
ResetOnBoot reset([] {
    ClearAll<CatKuro, CatMike, CatSiro, CatYoukyuu, Conro, Denchu30, Denwa, Dokan, Douzou, Gomibako_Hunen, Gomibako_Kanen, Hole, Hyousiki, Jaguchi, Kokuban, Kura, Mahoujin, Mizutamari, Post, RoadMoji, Saisenbako, SaraDog, SaraNG, SaraOK, Slotte, Store, Table, Waku27>();
});
}  // namespace
