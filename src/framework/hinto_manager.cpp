/*
 * Points the shared hint menu at the stage being played and starts it shut.
 */
#include "framework/hinto_manager.h"

#include "platform/app_state.h"
#include "platform/scene.h"

bool HintoManager::onHinto = false;

namespace {
ResetOnBoot reset([] { HintoManager::onHinto = false; });
}

void HintoManager::Start() {
    onHinto = false;
    // Must come before Hintotext and ShowEntries, which both read stageNo.
    stageNo = SceneManager::ActiveBuildIndex();
    Hintotext();
    if (hintoMenu) hintoMenu->SetActive(false);
    if (panel) panel->SetActive(false);
    ShowEntries();
}
