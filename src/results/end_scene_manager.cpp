/*
 * Turns the outcome a stage left in FinishManagr's static flags into a result screen and saved
 * progress. Start reads the saved counters, sets the labels shared by both layouts, then branches
 * on gameClear to ShowClear or ShowFailure, each of which resets the flag it acted on. ShowClear
 * advances and saves the stage before any button is pressed, so the buttons only choose which
 * stage number is in prefs when Leave loads the next scene. Scene objects are checked for null
 * before use, so a layout may leave some unassigned.
 */
#include "results/end_scene_manager.h"

#include <algorithm>

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services/share.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "services/banner_ad.h"
#include "services/saved_count.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

const char* EndSceneManager::FailurePicture(int kind) {
    static const char* const pictures[] = {
        "image/End/fail3",          "image/End/fail12",  "image/End/fail1",         "image/End/fail14",
        "image/End/fail19",         "image/End/fail3",   "image/Cats/cat_P_tankobu", "image/Cats/Cat_P4_left",
        "image/End/fail2",          "image/Cats/Fail_Mike2", "image/End/fail17",    "image/End/fail9",
        "image/End/fail16",         "image/End/failKuro", "image/End/fail20",
    };
    // Kinds count from 1 and the table from 0: kind 1 reads entry 0, kind 15 entry 14. Other
    // values must not reach the index.
    return kind >= 1 && kind <= 15 ? pictures[kind - 1] : "";
}

void EndSceneManager::Start() {
    stageNo = Prefs::GetInt("STAGE", 0);
    stageSum = Prefs::GetInt("STAGESUM", 0);
    review = Prefs::GetInt("REVIEW", 0);

    // Hidden for both outcomes; ShowClear turns it back on.
    if (circle) circle->SetActive(false);
    if (LargeBannerAd::In()) LargeBannerAd::In()->ShowAd();
    SetLabels();

    if (FinishManagr::gameClear)
        ShowClear();
    else
        ShowFailure();
}

void EndSceneManager::SetLabels() {
    const bool ja = IsJapanese();
    auto set = [](Text* t, const char* s) {
        if (t) t->text = s;
    };
    set(retryButton, ja ? "リトライ" : "Retry");
    set(retrySButton, ja ? "リトライ" : "Retry");
    set(hintoFButton, ja ? "ヒント" : "Hint");
    set(nextStageButton, ja ? "次へ" : "Next");
    set(buttonReviewTx, ja ? "レビュー" : "Review");
    set(buttonShareTx, ja ? "シェア" : "Share");
    set(buttonShareFTx, ja ? "シェア" : "Share");
    // Japanese leaves the button as authored; other languages hide it.
    if (!ja && line) line->SetActive(false);
}

void EndSceneManager::ShowClear() {
    ShowReview();
    if (sharaSuccess) sharaSuccess->SetActive(true);
    if (sharaFailed) sharaFailed->SetActive(false);
    // Clearing stage 7 makes stageNo 8 and stageNoBefore 7.
    if (stageNo < 30) ++stageNo;
    // STAGESUM only rises here: replaying stage 7 with 12 saved stores STAGE 8 and leaves STAGESUM
    // at 12.
    if (stageNo > stageSum) Prefs::SetInt("STAGESUM", stageNo);
    Prefs::SetInt("STAGE", stageNo);
    Prefs::Save();
    stageNoBefore = stageNo - 1;
    PlaySE(3);

    if (circle) {
        circle->SetActive(true);
        anim1 = circle->GetComponent<Animator>();
        if (anim1) anim1->SetBool("End", true);
    }
    if (auto* back = imageback ? imageback->GetComponent<Image>() : nullptr) back->color = {1, 1, 1, 1};
    if (nextButton) nextButton->SetActive(true);
    if (successTopButton) successTopButton->SetActive(true);
    if (oneMoreButton) oneMoreButton->SetActive(false);
    if (failTopButton) failTopButton->SetActive(false);
    anim2 = nextButton ? nextButton->GetComponent<Animator>() : nullptr;
    if (anim2) anim2->SetBool("Button", true);

    if (imageCharacter) {
        if (auto* img = imageCharacter->GetComponent<Image>()) img->SetSprite("image/End/clear");
        // Stage 20's kitten looks the other way in its street.
        if (stageNoBefore == 20) imageCharacter->localScale = {-1, 1, 1};
    }
    // The flag is static and outlives this scene, and Start tests it ahead of the failure flags,
    // so it is reset once used.
    FinishManagr::gameClear = false;
    if (resolteText) resolteText->text = "CLEAR！";
}

void EndSceneManager::ShowFailure() {
    if (sharaSuccess) sharaSuccess->SetActive(false);
    if (sharaFailed) sharaFailed->SetActive(true);
    PlaySE(2);

    int kind = 0;
    // The lowest raised flag wins: with 3 and 9 both set, kind is 3 and the loop ends there.
    for (int k = 1; k <= 15 && kind == 0; ++k)
        if (*FinishManagr::FailedFlag(k)) kind = k;
    if (kind == 0) return;  // nothing to show: the authored layout stays

    if (resolteText) resolteText->text = "GAMEOVER";
    // About 0.63 in each colour channel, with alpha kept at 1; ShowClear uses full white.
    const float grey = 160.0f / 255.0f;
    if (auto* back = imageback ? imageback->GetComponent<Image>() : nullptr) back->color = {grey, grey, grey, 1};
    if (nextButton) nextButton->SetActive(false);
    if (successTopButton) successTopButton->SetActive(false);
    if (failTopButton) {
        failTopButton->SetActive(true);
        anim2 = failTopButton->GetComponent<Animator>();
        if (anim2) anim2->SetBool("Button", true);
    }
    if (oneMoreButton) oneMoreButton->SetActive(true);

    *FinishManagr::FailedFlag(kind) = false;
    if (imageCharacter)
        if (auto* img = imageCharacter->GetComponent<Image>()) img->SetSprite(FailurePicture(kind));
}

// Common exit to the next stage or a retry: swaps the large banner for the ordinary one and, if
// asked, stores the stage before the scene changes. With saveStage false, stage is ignored.
void EndSceneManager::Leave(int stage, bool saveStage) {
    if (LargeBannerAd::In()) LargeBannerAd::In()->HideAd();
    PlayClickSE();
    if (BannerAd::Instance()) BannerAd::Instance()->ShowAd();
    if (saveStage) {
        Prefs::SetInt("STAGE", stage);
        Prefs::Save();
    }
    SceneManager::LoadScene("SeniScene");
}

// ShowClear has already saved the advanced stage, so nothing is written and the 0 is unused.
void EndSceneManager::NextStage() { Leave(0, false); }
// Reached without an outcome (or with no stage saved), a retry replays the saved stage, or
// stage 1, rather than save a stage 0 that leads nowhere.
void EndSceneManager::OneMore() { Leave(std::clamp(stageNo, 1, 30), true); }
// After clearing stage 7, STAGE holds 8; this puts 7 back while STAGESUM keeps the progress.
// Without a cleared stage it falls back to stageNo, clamped to 1..30.
void EndSceneManager::SuccessOneMore() { Leave(std::clamp(stageNoBefore >= 1 ? stageNoBefore : stageNo, 1, 30), true); }

void EndSceneManager::AdsDelete() {
    if (LargeBannerAd::In()) LargeBannerAd::In()->HideAd();
}

void EndSceneManager::Line() {
    SendEvent("JP_EndScene_Line");
    Url::Open("messaging");
}

void EndSceneManager::OnTapReview() {
    // After clearing stage 7 the name passed ends in "Review7".
    SendLangEvent("EndScene_And_Review" + std::to_string(stageNoBefore));
    Url::Open("store");
}

// Displays nothing: it counts clears, as ShowClear calls it once for each, and saves the total.
void EndSceneManager::ShowReview() {
    review = WrapAdd(review, 1);
    Prefs::SetInt("REVIEW", review);
    Prefs::Save();
}
