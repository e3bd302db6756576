/*
 * Sets up the title screen and answers its buttons. Start picks texts and pictures by language,
 * starts the music and animations, and reads the saved progress once; StartGame later branches on
 * those stored values. The link buttons other than the privacy one send an event before opening
 * their target.
 */
#include "shell/first_scene_manager.h"

#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services/ads.h"
#include "platform/services/share.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

void FirstSceneManager::Start() {
    Ads::Initialize(Settings::Get("ads_game_id"));

    bool japanese = IsJapanese();
    if (titleText) {
        titleText->fontSize = japanese ? 150 : 115;
        titleText->text = japanese ? "ミュードリフト！" : "MEWDRIFT!";
    }
    if (startText) startText->text = japanese ? "スタート！" : "START!";
    if (!japanese) {
        if (line) line->SetActive(false);
        if (twitter) twitter->SetActive(false);
    }
    if (mofu1) mofu1->SetSprite(japanese ? "UI/previous-game" : "UI/previous-game_eng");

    if (SoundController::instance) SoundController::instance->PlayBGM();

    stageNo = Prefs::GetInt("STAGE", 0);
    stageSum = Prefs::GetInt("STAGESUM", 0);

    anim1 = text ? text->GetComponent<Animator>() : nullptr;
    anim2 = panelPalent ? panelPalent->GetComponent<Animator>() : nullptr;
    StartSequence(Title());

    clearCount = Prefs::GetInt("ALLCLEAR", 0);
    clearimage = Prefs::GetInt("CLEARIMAGE", 0);
    if (clearText) clearText->SetActive(clearCount > 0);

    // CLEARIMAGE 1 means the picture is still owed. Writing 2 once it is shown keeps it from
    // appearing at the next start; on a device that is not Japanese the value stays 1 and the
    // picture stays pending.
    if (clearimage == 1 && japanese && clearImage) {
        PlaySE(22);
        clearImage->SetActive(true);
        Tween::ScaleTo(clearImage, {1, 1, 1}, 1.0);
        Prefs::SetInt("CLEARIMAGE", 2);
    }
}

Sequence FirstSceneManager::Title() {
    if (anim1) anim1->SetBool("Start", true);
    co_await Wait(0.1);
    if (anim2) anim2->SetBool("Move", true);
}

void FirstSceneManager::StartGame() {
    SendLangEvent("FirstScene_Start");
    PlayClickSE();
    // Both at 0 means no start has been recorded yet. STAGE becomes 1 while STAGESUM stays 0, and
    // that pair is what OPSceneManager tests to recognise a new player, so it has to be stored
    // before the opening loads.
    if (stageSum == 0 && stageNo == 0) {
        stageNo = 1;
        Prefs::SetInt("STAGE", 1);
        Prefs::Save();
        SceneManager::LoadScene("OPScene");
    } else {
        SceneManager::LoadScene("StageSelectScene");
    }
}

void FirstSceneManager::closeImage() {
    PlayClickSE();
    if (clearImage) clearImage->SetActive(false);
}

void FirstSceneManager::ClearLine() {
    PlayClickSE();
    SendEvent("JP_FirstScene_ClEARLine");
    Url::Open("messaging");
    if (clearImage) clearImage->SetActive(false);
}

void FirstSceneManager::Plivacy() { Url::Open("privacy"); }

void FirstSceneManager::Twitter() {
    SendEvent("JP_FirstScene_Twitter");
    Url::Open("social");
}

void FirstSceneManager::Line() {
    SendEvent("JP_FirstScene_Line");
    Url::Open("messaging");
}

void FirstSceneManager::OnTapMofuro1() {
    SendLangEvent("FirstScene_Mofuro1And");
    Url::Open("previous-game");
}
