#include "framework/hinto_manager.h"

#include "framework/hint_menu_ui.h"
#include "platform/app_state.h"
#include "platform/scene.h"

bool HintoManager::onHinto = false;

namespace {
ResetOnBoot reset([] { HintoManager::onHinto = false; });
}

void HintoManager::Start() {
    onHinto = false;
    stageNo = SceneManager::ActiveBuildIndex();
    Hintotext();
    if (hintoMenu) hintoMenu->SetActive(false);
    if (panel) panel->SetActive(false);
    ShowEntries();
}

GameObject& BuildHintMenu(Scene& scene, GameObject* parent) {
    GameObject& root = scene.Create("HintoManager", parent);
    root.sharedPart = true;
    auto* menu = root.AddComponent<HintoManager>();
    HintMenuUi::Build(scene, root, *menu);
    HintMenuUi::OpenButton(scene, parent, *menu, "hintMenuButton", {-440, 820});
    return root;
}
