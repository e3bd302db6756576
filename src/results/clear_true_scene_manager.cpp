#include "results/clear_true_scene_manager.h"

#include <memory>

#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services/share.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "services/saved_count.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

void ClearTrueSceneManager::Start() {
    allClear = WrapAdd(Prefs::GetInt("ALLCLEAR", 0), 1);
    Prefs::SetInt("ALLCLEAR", allClear);
    clearImage = WrapAdd(Prefs::GetInt("CLEARIMAGE", 0), 1);
    Prefs::SetInt("CLEARIMAGE", clearImage);
    Prefs::Save();  // the completion of the whole game must survive a kill here
    anim1 = panelPalent ? panelPalent->GetComponent<Animator>() : nullptr;
    if (anim1) anim1->SetBool("Clear", true);
    if (top) top->text = IsJapanese() ? "トップ" : "Top";
    SendLangEvent("ClearTrueScene_ALLClear");
    StartSequence(ShowReviewCoroutine());
}

Sequence ClearTrueSceneManager::ShowReviewCoroutine() {
    // Shared with the callback, which may come after this scene is gone.
    struct Request {
        bool done = false;
        bool ok = false;
    };
    auto request = std::make_shared<Request>();
    Review::Request([request](bool ok) {
        request->done = true;
        request->ok = ok;
    });
    // g++ 12 may destroy a co_await operand's temporaries twice: keep owning captures out of it.
    const Request* pending = request.get();
    co_await Until([pending] { return pending->done; });
    if (!request->ok) co_return;  // the service said no: nothing to show
    Review::Launch();
}

void ClearTrueSceneManager::OnTapBack() {
    PlayClickSE();
    SceneManager::LoadScene("FirstScene");
}
