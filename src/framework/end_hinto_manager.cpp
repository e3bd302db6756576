#include "framework/end_hinto_manager.h"

#include "platform/app_state.h"
#include "platform/prefs.h"
#include "services/saved_count.h"

bool EndHintoManager::onHinto = false;

namespace {
ResetOnBoot reset([] { EndHintoManager::onHinto = false; });
}

// The result scene starts this before EndSceneManager, so "STAGE" still names the stage
// just played, also after a clear.
void EndHintoManager::Start() {
    onHinto = false;
    if (hintoMenu) hintoMenu->SetActive(false);
    if (panel) panel->SetActive(false);
    stage = Prefs::GetInt("STAGE", 0);
    stageNo = WrapAdd(stage, 2);
    Hintotext();
    ShowEntries();
}
