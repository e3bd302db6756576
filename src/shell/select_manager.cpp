/*
 * Runs the stage select screen. Start opens the buttons up to the saved progress; GoGameStage then
 * handles the taps on them, with selectedButton as its memory between calls, and passes the chosen
 * stage on through the STAGE preference. The settings panel is separate from that path and takes
 * its switch position from SoundController::mute.
 */
#include "shell/select_manager.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services/share.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

namespace {
const Color kPlain = Color::White(240.0f / 255.0f);

void Tint(GameObject* o, Color c) {
    if (!o) return;
    if (auto* img = o->GetComponent<Image>()) img->color = c;
}

void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void SelectManager::Start() {
    play = false;
    anim1 = cat ? cat->GetComponent<Animator>() : nullptr;
    // A save can hold anything: stage 1 is always open, and there are only so many buttons.
    int count = static_cast<int>(buttonsClear.size());
    // With 20 buttons, a saved 0 becomes 1 and a saved 50 becomes 20. The inner max keeps the
    // upper bound at 1 when there are no buttons, because std::clamp requires it not to lie below
    // the lower bound.
    stage = std::clamp(Prefs::GetInt("STAGESUM", 1), 1, std::max(count, 1));
    if (back)
        if (auto* img = back->GetComponent<Image>()) img->SetSprite("image/stage");
    for (GameObject* b : buttonsClear) SetActive(b, false);
    for (int i = 0; i < std::min(stage, count); ++i) {
        // A stage this build has no street for stays locked rather than lead nowhere.
        if (BuildList::IndexOf("Stage" + std::to_string(i + 1)) < 0) continue;
        SetActive(buttonsClear[i], true);
        if (i < static_cast<int>(buttonsYet.size())) SetActive(buttonsYet[i], false);
    }
    SetActive(imageSettings, false);
    bool japanese = IsJapanese();
    if (stageText) stageText->text = japanese ? "ステージ選択" : "STAGE SELECT";
    if (mofu1)
        if (auto* img = mofu1->GetComponent<Image>()) img->SetSprite(japanese ? "UI/previous-game" : "UI/previous-game_eng");
}

void SelectManager::GoGameStage(int StageNo) {
    PlayClickSE();
    // selectedButton starts at -1, so a first tap on stage 3 falls through and selects it, and a
    // second tap on 3 starts it. A tap on 5 in between moves the selection to 5 instead.
    if (StageNo == selectedButton) {
        Prefs::SetInt("STAGE", StageNo);
        selectedButton = -1;
        SceneManager::LoadScene("SeniScene");
        return;
    }
    selectedButton = StageNo;
    if (back)
        if (auto* img = back->GetComponent<Image>()) img->SetSprite("Stage/stage" + std::to_string(StageNo));
    // Resetting the whole row means the previous selection need not be looked up before the new
    // one is enlarged.
    for (size_t i = 0; i < buttonsClear.size(); ++i) {
        if (GameObject* b = buttonsClear[i]) {
            b->localScale = {1, 1, 1};
            Tint(b, kPlain);
        }
        if (i < buttonsClearText.size() && buttonsClearText[i]) buttonsClearText[i]->color = Color::Black();
        if (i < buttonsYet.size()) Tint(buttonsYet[i], kPlain);
    }
    // StageNo 0 wraps to a huge size_t here; the test below returns before k is used as an index.
    size_t k = static_cast<size_t>(StageNo - 1);
    if (StageNo < 1 || k >= buttonsClear.size()) return;
    if (GameObject* b = buttonsClear[k]) {
        b->localScale = {1.15f, 1.15f, 1.15f};
        Tint(b, Color::Black());
    }
    if (k < buttonsClearText.size() && buttonsClearText[k]) buttonsClearText[k]->color = kPlain;
}

void SelectManager::OnTapTop() {
    PlayClickSE();
    SceneManager::LoadScene("FirstScene");
}

void SelectManager::OnTapOP() {
    PlayClickSE();
    SceneManager::LoadScene("OPScene");
}

void SelectManager::OnTapCat() {
    if (!anim1) return;
    if (play) {
        play = false;
        anim1->Play("anim", 0, 0);
    } else {
        play = true;
    }
    anim1->SetBool("Play", true);
}

void SelectManager::OnTapSettings() {
    PlayClickSE();
    SetActive(imageSettings, true);
    ShowSwitch(!SoundController::mute);
}

void SelectManager::CloseSettings() {
    PlayClickSE();
    SetActive(imageSettings, false);
}

void SelectManager::Mute() {
    // Without a controller the flag is set directly, so that OnTapSettings still shows the
    // matching switch when the panel is next opened.
    if (SoundController::instance)
        SoundController::instance->MuteMusic();
    else
        SoundController::mute = true;
    ShowSwitch(false);
}

void SelectManager::OnMusic() {
    if (SoundController::instance)
        SoundController::instance->OnMusic();
    else
        SoundController::mute = false;
    ShowSwitch(true);
}

void SelectManager::ShowSwitch(bool soundOn) {
    SetActive(buttonOn, soundOn);
    SetActive(buttonOff, !soundOn);
}

void SelectManager::OntapTwitter() {
    SendLangEvent("StageSelect_Twitter");
    Url::Open("social");
}

void SelectManager::OntapWeb() {
    SendLangEvent("StageSelect_WebSite");
    Url::Open("web");
}

void SelectManager::OnTapMofuro1() {
    SendLangEvent("StageSelect_Mofuro1And");
    Url::Open("previous-game");
}
