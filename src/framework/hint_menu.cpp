/*
 * Runs a menu of up to three hints for a stage, in which a locked hint opens after a rewarded
 * advert and an unlocked one opens at once. A subclass sets stageNo first and then calls Hintotext
 * and ShowEntries, which both read it. A tap on a locked hint runs from OnHinto through
 * ShowMovieAd and HandleShowResult to OpenHinto, with openNO carrying the hint number across the
 * wait. OpenHinto saves the unlock, and OffHinato updates the entries when the hint's window
 * closes.
 */
#include "framework/hint_menu.h"

#include "framework/hint_texts.h"
#include "framework/pose_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

// k counts from 0, so the first hint at build index 9 is saved under "Stage9Hinto0". A change of
// format would lock hints that players have already unlocked.
std::string HintMenu::HintKey(int buildIndex, int k) {
    return "Stage" + std::to_string(buildIndex) + "Hinto" + std::to_string(k);
}

void HintMenu::SetActive(const std::vector<GameObject*>& list, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(list.size()) && list[i]) list[i]->SetActive(on);
}

void HintMenu::Hintotext() {
    int n = HintTexts::Count(stageNo);
    for (int k = 0; k < n && k < static_cast<int>(hintoText.size()); ++k) {
        std::string text = HintTexts::Text(stageNo, k, IsJapanese());
        // An empty text means the table has no such hint; the label then keeps what it had.
        if (!text.empty() && hintoText[k]) hintoText[k]->text = text;
    }
}

void HintMenu::ShowEntries() {
    for (int i = 0; i < static_cast<int>(hinto.size()); ++i) {
        SetActive(noMovieHinto, i, false);
        SetActive(hinto, i, false);
        SetActive(hintoButton, i, false);
        if (i < static_cast<int>(mokujiHinto.size()) && mokujiHinto[i]) mokujiHinto[i]->text = "ヒント";
    }
    for (GameObject* k : hintoKuro)
        if (k) k->SetActive(false);
    // Count is 0 here, and without this return n == 0 would fall into the last branch and show a
    // three-hint layout.
    if (stageNo < 3) return;

    int n = HintTexts::Count(stageNo);
    if (hintoNO.size() < 3) hintoNO.resize(3, 0);
    for (int k = 0; k < n; ++k) hintoNO[k] = Prefs::GetInt(HintKey(stageNo, k), 0);
    const int u1 = hintoNO[0], u2 = hintoNO[1], u3 = hintoNO[2];

    auto show = [](const std::vector<GameObject*>& list, std::initializer_list<int> which) {
        for (int i : which) SetActive(list, i, true);
    };
    if (n == 1) {
        if (u1 == 0)
            show(hintoButton, {0});
        else
            show(noMovieHinto, {0});
    } else if (n == 2) {
        if (u1 == 0 && u2 == 0) {
            show(hintoButton, {0});
            show(hintoKuro, {0});
        } else if (u1 == 1 && u2 == 0) {
            show(noMovieHinto, {0});
            show(hintoButton, {1});
        } else if (u1 == 1 && u2 == 1) {
            show(noMovieHinto, {0, 1});
        }
        // Any other saved state shows nothing.
    } else {
        // A cover stands on each hint whose predecessor is still locked: 1, 0, 0 reopens entry 0,
        // offers button 1 and leaves hintoKuro[1] over hint 3.
        if (u1 == 0 && u2 == 0 && u3 == 0) {
            show(hintoButton, {0});
            show(hintoKuro, {0, 1});
        } else if (u1 == 1 && u2 == 0 && u3 == 0) {
            show(noMovieHinto, {0});
            show(hintoButton, {1});
            show(hintoKuro, {1});
        } else if (u1 == 1 && u2 == 1 && u3 == 0) {
            show(noMovieHinto, {0, 1});
            show(hintoButton, {2});
        } else {
            show(noMovieHinto, {0, 1, 2});
        }
    }
}

void HintMenu::OnHintoMenu() {
    // Dropped without a click sound while the pause menu is open; PoseManager::OnPose checks
    // onHinto in the same way.
    if (PoseManager::onPose) return;
    PlayClickSE();
    if (hintoMenu) hintoMenu->SetActive(true);
    if (panel) panel->SetActive(true);
    // MenuOpen returns a reference, so this writes the subclass's own flag.
    MenuOpen() = true;

    const bool ja = IsJapanese();
    const std::string c1 = ja ? "ヒント1" : "Get a Hint1";
    const std::string c2 = ja ? "ヒント2" : "Get a Hint2";
    const std::string c3 = ja ? "ヒント3" : "Get a Hint3";
    for (auto [t, s] : {std::pair{hinto1, &c1}, {hinto2, &c2}, {hinto3, &c3}, {hinto1B, &c1}, {hinto2B, &c2},
                        {hinto3B, &c3}, {hinto2W, &c2}, {hinto3W, &c3}})
        if (t) t->text = *s;
}

void HintMenu::OffHintoMenu() {
    PlayClickSE();
    if (hintoMenu) hintoMenu->SetActive(false);
    if (panel) panel->SetActive(false);
    MenuOpen() = false;
}

void HintMenu::OnHinto(int no) {
    PlaySE(0);
    // Stored before the advert, whose result does not say which hint it was for.
    openNO = no;
    if (Prefs::GetInt(HintKey(stageNo, no), 0) == 0) {
        ShowMovieAd();
        return;
    }
    SetActive(hinto, no, true);
    SetOpenCaptions();
}

void HintMenu::ShowMovieAd() {
    if (!Ads::IsInitialized()) Ads::Initialize(Settings::Get(GameIdSetting()));
    // No advert ready: the hint stays locked and a later tap tries again.
    if (!Ads::IsReady(VIDEO_PLACEMENT_ID)) return;
    // The result comes on a later frame; by then this menu may be gone with its scene.
    const auto id = gameObject->Id();
    Ads::Show(VIDEO_PLACEMENT_ID, [id](Ads::Result result) {
        if (GameObject* o = FindObjectById(id))
            if (auto* menu = o->GetComponent<HintMenu>()) menu->HandleShowResult(result);
    });
}

// Only Finished unlocks; after the other two results the saved value stays 0, so the next tap asks
// for an advert again.
void HintMenu::HandleShowResult(Ads::Result result) {
    switch (result) {
        case Ads::Result::Failed:
            Log::Error("The ad failed to be shown.");
            break;
        case Ads::Result::Skipped:
            Log::Info("The ad was skipped before reaching the end.");
            break;
        case Ads::Result::Finished:
            Log::Info("The ad was successfully shown.");
            OpenHinto(openNO);
            break;
    }
}

void HintMenu::OpenHinto(int no) {
    PlaySE(0);
    Prefs::SetInt(HintKey(stageNo, no), 1);
    // Saved at once: the player paid for this hint with an advert, and a crash before
    // the next save must not take it back.
    Prefs::Save();
    SetActive(hinto, no, true);
    SetOpenCaptions();
    SendLangEvent("Hinto_Stage" + std::to_string(stageNo) + "_" + std::to_string(no));
}

// Closing hint 0 of three swaps its button for the reopening entry, removes hintoKuro[0] and shows
// button 1, without rereading the saved state.
void HintMenu::OffHinato(int no) {
    PlayClickSE();
    SetActive(hinto, no, false);
    SetActive(hintoButton, no, false);
    SetActive(noMovieHinto, no, true);
    int n = HintTexts::Count(stageNo);
    if (no + 1 < n) {
        SetActive(hintoKuro, no, false);
        SetActive(hintoButton, no + 1, true);
    }
}

void HintMenu::SetOpenCaptions() {
    const std::string caption = IsJapanese() ? "ヒント" : "Hint";
    for (Text* t : {hinto1Open, hinto2Open, hinto3Opne})
        if (t) t->text = caption;
}
