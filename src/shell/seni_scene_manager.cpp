#include "shell/seni_scene_manager.h"

#include <string>

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

void SeniSceneManager::Awake() {
    stageNo = Prefs::GetInt("STAGE", 1);
    std::string number = std::to_string(stageNo);
    if (stageText) stageText->text = (IsJapanese() ? "ステージ" : "Stage") + number;
    SendLangEvent("Stage" + number);
    anim = cat ? cat->GetComponent<Animator>() : nullptr;
}

void SeniSceneManager::Start() { StartSequence(Seni()); }

Sequence SeniSceneManager::Seni() {
    co_await Wait(0.5);
    if (anim) anim->SetBool("Seni", true);
    PlaySE(1);
    co_await Wait(1.5);
    std::string stage = "Stage" + std::to_string(stageNo);
    // A broken save can name a stage that does not exist: say which, and let the player
    // choose one rather than wait here for good.
    if (BuildList::IndexOf(stage) < 0) {
        Log::Error("no scene " + stage + " for the saved stage " + std::to_string(stageNo) + "; going to the stage select");
        SceneManager::LoadScene("StageSelectScene");
        co_return;
    }
    SceneManager::LoadScene(stage);
}
