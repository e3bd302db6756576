/*
 * Plays the story opening and picks the way out of it from progress read once in Start: STAGE 1
 * with STAGESUM 0, as the title screen leaves them, marks a first visit.
 */
#include "shell/op_scene_manager.h"

#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/fade_manager.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

namespace {
constexpr int kFirstStageRoute = 33;  // the transition scene, stage 1 set up
constexpr int kReturningRoute = 1;    // the stage select
}  // namespace

void OPSceneManager::Start() {
    anim1 = panelPalent ? panelPalent->GetComponent<Animator>() : nullptr;
    stageSum = Prefs::GetInt("STAGESUM", 0);
    stageNO = Prefs::GetInt("STAGE", 0);
    if (buttonSecond) buttonSecond->SetActive(stageNO != 1 || stageSum != 0);
    if (anim1) anim1->SetBool("OP", true);
    if (nextDay) nextDay->text = IsJapanese() ? "次の日" : "The next day";
    SendLangEvent("OPScene_OP");
}

void OPSceneManager::GoScene() {
    PlayClickSE();
    if (stageSum == 0 && stageNO == 1) {
        FadeManager::FadeOut(kFirstStageRoute);
        // The fade loads its scene later, so there is still time to save here. STAGESUM 1 ends the
        // first visit: the next opening shows buttonSecond.
        Prefs::SetInt("STAGESUM", 1);
        Prefs::Save();
    } else {
        FadeManager::FadeOut(kReturningRoute);
    }
}
