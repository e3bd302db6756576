/*
 * Lets the player set up the scene first and then plays it out to a clear or a failure.
 * AttachManhole records the right preparation in `clear`, OnTapCat starts the round, and StartGame
 * reads the flag after its intro to choose the ending. The tutorial works beside this: Awake shows
 * it until CloseHow has saved "CHUTO2". The static `play` is true from the start of a round until
 * Start runs again.
 */
#include "stages/stage03.h"

#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "services/attribution_events.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

bool Stage3Manager::play = false;

namespace {
// `play` is static and outlives the stage object, so it gets its own reset on boot besides the one
// in Start.
ResetOnBoot reset([] { Stage3Manager::play = false; });
}

void Stage3Manager::Awake() {
    chutocount2 = Prefs::GetInt("CHUTO2", 0);
    if (IsJapanese()) {
        minigameText->text = "ミニゲームステージ！";
        miniStart->text = "スタート";
    } else {
        minigameText->text = "Microgames!";
        miniStart->text = "START!";
    }
    if (chutocount2 == 0) {
        StartSequence(Chutorial2());
    } else {
        chutorial->SetActive(false);
        howToplay->SetActive(false);
        howToplaypanel->SetActive(false);
    }
}

void Stage3Manager::Start() {
    // The animator is fetched before its object is hidden, and the pointer is used again once
    // StartGame has shown the object.
    anim1 = catParent->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catParent->SetActive(false);
    manhole->SetActive(false);
    mogura->SetActive(false);
    clear = false;
    play = false;
    SetStartTexts(startButonText, startText);
    textStart->SetActive(false);
}

Sequence Stage3Manager::Chutorial2() {
    howToplay->SetActive(true);
    howToplaypanel->SetActive(true);
    // Set only when the tutorial runs, and used again after the wait below.
    anim3 = howToplay->GetComponent<Animator>();
    chutorial->SetActive(true);
    Tween::ScaleTo(chutorial, {1, 1, 1}, 1.0);
    if (IsJapanese()) {
        text1->text = "気になる場所をタップしよう！";
        text2->text = "アイテムを置こう！";
        text3->text = "スタートボタンを押そう！";
    } else {
        text1->text = "Let's tap the place you're interested in!";
        text2->text = "Put on items!";
        text3->text = "Push Start button!";
    }
    co_await Wait(2);
    anim3->SetBool("HowToPlay2", true);
}

void Stage3Manager::AttachManhole() {
    PlaySE(0);
    manhole->SetActive(true);
    // Placing the item only marks the round as won in advance; nothing is reported until the round
    // has been started and played.
    clear = true;
}

void Stage3Manager::OnTapCat() { StartSequence(StartGame()); }

void Stage3Manager::CloseHow() {
    chutocount2 = 1;
    Prefs::SetInt("CHUTO2", 1);
    howToplay->SetActive(false);
    howToplaypanel->SetActive(false);
    SendLangEvent("HowtoPlay2");
}

Sequence Stage3Manager::StartGame() {
    // The flag, the panel and the hidden start button all change before the first wait, so the
    // round is marked as running from the start.
    play = true;
    panel->SetActive(true);
    buttonStart->SetActive(false);
    co_await Wait(0.5);
    PlaySE(6);
    // The cat has to be active by the time either ending sets a flag on its animator.
    catParent->SetActive(true);
    textStart->SetActive(true);
    co_await Wait(2);
    textStart->SetActive(false);
    co_await Wait(0.5);
    // Read 0.5 + 2 + 0.5 = 3 seconds after the start, so the state at this moment decides the
    // ending. Exactly one ending sequence follows.
    if (clear)
        StartSequence(Suucess());
    else
        StartSequence(Fail());
}

// Reports the clear 1.5 + 1 = 2.5 seconds after the intro, about 5.5 seconds into the round.
Sequence Stage3Manager::Suucess() {
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    catParent->SetActive(false);
    catCh->SetActive(false);
    // The finished picture takes the place of the two cat objects in the same step, so they are
    // not seen together.
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

// The panel is still up from StartGame. The failure is reported after 0.5 + 1.5 = 2 seconds, about
// 5 seconds into the round.
Sequence Stage3Manager::Fail() {
    anim1->SetBool("Fail", true);
    co_await Wait(0.5);
    mogura->SetActive(true);
    PlaySE(7);
    co_await Wait(1.5);
    finishManagr->failedGame2();
}
