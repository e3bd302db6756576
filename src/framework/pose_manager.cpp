/*
 * Opens and closes the pause menu and leaves the stage through it. onPose is shared with the hint
 * menus, which refuse to open while it is true, just as OnPose refuses while HintoManager::onHinto
 * is true.
 */
#include "framework/pose_manager.h"

#include "framework/hinto_manager.h"
#include "platform/app_state.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

bool PoseManager::onPose = false;

namespace {
ResetOnBoot reset([] { PoseManager::onPose = false; });
}

void PoseManager::Start() {
    // The flag is static and outlives the scene. Left true by an exit through the menu, it would
    // keep HintMenu::OnHintoMenu from opening in the next stage.
    onPose = false;
    if (poseMenu) poseMenu->SetActive(false);
    if (panel) panel->SetActive(false);
}

void PoseManager::OnPose() {
    if (HintoManager::onHinto) return;  // silently: the hint menu is open
    PlayClickSE();
    if (poseMenu) poseMenu->SetActive(true);
    if (panel) panel->SetActive(true);
    onPose = true;
    bool ja = IsJapanese();
    if (top) top->text = ja ? "トップ画面" : "Top";
    if (otherStage) otherStage->text = ja ? "他のステージ" : "Other Stage";
}

void PoseManager::OffPose() {
    PlayClickSE();
    if (poseMenu) poseMenu->SetActive(false);
    if (panel) panel->SetActive(false);
    onPose = false;
}

// Leaving keeps onPose as it is: the next stage scene's menu resets it when it starts.
void PoseManager::OnOtherStage() {
    PlayClickSE();
    SceneManager::LoadScene("StageSelectScene");
}

void PoseManager::OnFirstScene() {
    PlayClickSE();
    SceneManager::LoadScene("FirstScene");
}
