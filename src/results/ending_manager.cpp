/*
 * Runs both ending scenes, told apart by build index: Start restarts the music, sets the second
 * button and starts OK, which triggers the animation after 2.5 seconds. OnTapButton fades to 36
 * from scene 35, otherwise to 38.
 */
#include "results/ending_manager.h"

#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "services/saved_count.h"
#include "shell/fade_manager.h"
#include "shell/sound_controller.h"

void EndingManager::Start() {
    stageNo = SceneManager::ActiveBuildIndex();
    // The all-clear stopped the music.
    if (SoundController::instance) SoundController::instance->PlayBGM();
    anim1 = panelPalent ? panelPalent->GetComponent<Animator>() : nullptr;
    if (stageNo == 35) {
        clearNO = WrapAdd(Prefs::GetInt("CLEAR", 0), 1);
        Prefs::SetInt("CLEAR", clearNO);
        Prefs::Save();
        if (buttonSecond) buttonSecond->SetActive(clearNO != 1);
    } else {
        // Only read here: ClearTrueSceneManager raises it in the later clear scene, so a first
        // visit sees 0.
        allclearNO = Prefs::GetInt("ALLCLEAR", 0);
        if (buttonSecond) buttonSecond->SetActive(allclearNO != 0);
    }
    StartSequence(OK());
}

Sequence EndingManager::OK() {
    co_await Wait(2.5);
    if (anim1) anim1->SetBool("End", true);
}

void EndingManager::OnTapButton() {
    PlayClickSE();
    FadeManager::FadeOut(stageNo == 35 ? 36 : 38);
}
