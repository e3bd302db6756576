/*
 * Runs the clear scene: Start sets the animator's "Clear" flag, the top label and the event,
 * StartLine brings up the post in the player's language, and CloseLine hides it.
 */
#include "results/clear_scene_manager.h"

#include "platform/animator.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

void ClearSceneManager::Start() {
    anim1 = panelPalent ? panelPalent->GetComponent<Animator>() : nullptr;
    if (anim1) anim1->SetBool("Clear", true);
    if (top) top->text = IsJapanese() ? "トップ" : "Top";
    SendLangEvent("ClearScene_Clear");
}

void ClearSceneManager::StartLine() {
    PlaySE(0);
    if (!imageLine) return;
    if (auto* img = imageLine->GetComponent<Image>())
        img->SetSprite(IsJapanese() ? "UI/clear_bad_post" : "UI/clear_bad_post_eng");
    // The picture is authored at scale 0, so this one-second growth is what makes it visible.
    Tween::ScaleTo(imageLine, {1, 1, 1}, 1.0);
}

void ClearSceneManager::CloseLine() {
    PlayClickSE();
    if (imageLine) imageLine->SetActive(false);
}

void ClearSceneManager::OnTapBack() {
    PlayClickSE();
    SceneManager::LoadScene("FirstScene");
}
