#include "stages/stage17.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

void Stage17Manager::Start() {
    startgame = false;
    clear = false;
    mojiCount = 0;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = post->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    SetStartTexts(startButonText, startText);
    parentCat->SetActive(false);
    textStart->SetActive(false);
    for (GameObject* m : mojis) m->SetActive(false);
    tegamiCount = Prefs::GetInt("Tegami", 0);
    if (tegamiCount != 0) tegami->SetActive(false);  // posted once, gone for good
}

void Stage17Manager::AttachStohyousiki() { PutLetter(0); }
void Stage17Manager::AttachTtohyousiki() { PutLetter(1); }
void Stage17Manager::AttachOtohyousiki() { PutLetter(2); }
void Stage17Manager::AttachPtohyousiki() { PutLetter(3); }

void Stage17Manager::PutLetter(int place) {
    int count = mojiCount++;
    if (count != place) {
        PlaySE(18);
        StartSequence(StartGame());  // `clear` is still false: the car drives on
        return;
    }
    PlaySE(0);
    mojis[place]->SetActive(true);
    if (place == 3) {
        clear = true;
        StartSequence(StartGame());
    }
}

void Stage17Manager::OnTapCat() { StartSequence(StartGame()); }

void Stage17Manager::AttachTegamiToPost() {
    PlaySE(0);
    anim2->SetBool("Post", true);
    Prefs::SetInt("Tegami", 1);
    // Saved at once: the ending's route hangs on it, and the result scene's save comes
    // too late if the game dies before then.
    Prefs::Save();
}

Sequence Stage17Manager::StartGame() {
    startgame = true;
    canvusUI->OffButton();
    co_await CallStart({panel, buttonStart, textStart, parentCat});
    if (clear)
        StartSequence(Success());
    else
        StartSequence(Fail());
}

// The car stops short of the crossing.
Sequence Stage17Manager::Success() {
    panel->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(0.2);
    Tween::MoveBy(car, {-200, 0, 0}, 0.2);
    co_await Wait(0.2);
    PlaySE(27);
    co_await Wait(1.3);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    finishManagr->ClearGame();
}

// The car drives on through the crossing.
Sequence Stage17Manager::Fail() { co_await CarDrivesThrough(panel, anim1, "Fail", car, finishManagr); }
