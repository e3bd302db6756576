#include "framework/hinto_manager.h"

#include "platform/app_state.h"

bool HintoManager::onHinto = false;

namespace {
ResetOnBoot reset([] { HintoManager::onHinto = false; });
}

GameObject& BuildHintMenu(Scene& scene, GameObject* parent) {
    GameObject& root = scene.Create("HintoManager", parent);
    root.sharedPart = true;
    root.AddComponent<HintoManager>();
    return root;
}
