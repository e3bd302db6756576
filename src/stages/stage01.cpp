/*
 * Runs the first stage from the optional tutorial to the clear. Awake reads the saved "CHUTO"
 * value and either starts the tutorial sequence or hides its window, and CloseHow saves the value
 * that skips it next time. Releasing the teaser starts a timed sequence of animations and sounds
 * that ends in OnTapCat, where the stage is reported as cleared.
 */
#include "stages/stage01.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

void Stage1Manager::Awake() {
    chutocount = Prefs::GetInt("CHUTO", 0);
    asobikataText->text = IsJapanese() ? "遊び方" : "How To PLAY";
    // Prefs gives 0 when nothing has been saved, so a player who leaves without closing the window
    // gets the tutorial again.
    if (chutocount == 0) {
        StartSequence(Chutorial());
    } else {
        chutorial->SetActive(false);
        howToplay->SetActive(false);
        howToplaypanel->SetActive(false);
    }
}

void Stage1Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    panel->SetActive(false);
    clearCat->SetActive(false);
}

Sequence Stage1Manager::Chutorial() {
    howToplay->SetActive(true);
    howToplaypanel->SetActive(true);
    // The window's animator is fetched only on this path, as nothing outside the tutorial uses it.
    anim3 = howToplay->GetComponent<Animator>();
    chutorial->SetActive(true);
    Tween::ScaleTo(chutorial, {1, 1, 1}, 1.0);
    if (IsJapanese()) {
        text1->text = "気になる場所をタップしよう！";
        text2->text = "ゲットしたアイテムはドラック＆ドロップで使おう！";
        text3->text = "さあこねこをつかまえよう！";
    } else {
        text1->text = "Let's tap the place you're interested in!";
        text2->text = "You can use the items you get by drags and drops!";
        text3->text = "Let's get the kitten!";
    }
    co_await Wait(2);
    anim3->SetBool("HowToPlay", true);
}

void Stage1Manager::AttachNekojarasiToDenchu() { StartSequence(NekoJarasi()); }

// The panel is up for the whole scene, 1.5 + 1.5 = 3 seconds, and goes away once the clear has
// been reported.
Sequence Stage1Manager::NekoJarasi() {
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    PlaySE(0);
    co_await Wait(1.5);
    // The kitten is inactive until now, so it is switched on before its animator gets the flag.
    cat->SetActive(true);
    anim2->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    OnTapCat();
    panel->SetActive(false);
}

void Stage1Manager::CloseHow() {
    chutocount = 1;
    // Saved at the moment of closing, so the choice in Awake changes from the next load on.
    Prefs::SetInt("CHUTO", 1);
    howToplay->SetActive(false);
    howToplaypanel->SetActive(false);
    SendLangEvent("HowtoPlay");
}

void Stage1Manager::OnTapCat() {
    cat->SetActive(false);
    clearCat->SetActive(true);
    parentCat->SetActive(false);
    canvusUI->OffButton();
    finishManagr->ClearGame();
}
