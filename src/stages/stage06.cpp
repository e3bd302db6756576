/*
 * Runs a timed pop-up game from the start button to the final report. GameStart sets playingGame,
 * which lets Update add up frame times and start PlayMogura once per span. A tap on a figure
 * clears playingGame, which stops the clock, and plays Fail or Clear; both end in OnTapCat, which
 * reads the fail flags to choose the report.
 */
#include "stages/stage06.h"

#include <string>

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

bool Stage6Manager::playingGame = false;

namespace {
ResetOnBoot reset([] { Stage6Manager::playingGame = false; });

// Frame times summed in a float fall a hair short of 1.5 on the 90th frame at 60 fps;
// the slack keeps every pop-up on its beat instead of a frame late.
constexpr float countSlack = 1e-4f;
}  // namespace

void Stage6Manager::Start() {
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    textStart->SetActive(false);
    fail1 = false;
    fail2 = false;
    fail3 = false;
    playingGame = false;
    for (GameObject* c : character) c->SetActive(false);
}

void Stage6Manager::Update() {
    if (playingGame) delta += Time::deltaTime();
    if (delta >= span - countSlack) {
        // The excess over span is dropped, so a single frame of 3.2 s starts one pop-up, not two.
        delta = 0;
        StartSequence(PlayMogura());  // pop-ups may overlap; each is short
    }
}

bool Stage6Manager::Idle() const { return !playingGame && delta < span - countSlack; }

void Stage6Manager::onTapButton() { StartSequence(GameStart()); }

void Stage6Manager::onTapFail(int no) {
    playingGame = false;
    StartSequence(Fail(no));
}

void Stage6Manager::onTapOK() {
    playingGame = false;
    StartSequence(Clear());
}

void Stage6Manager::OnTapCat() {
    if (fail1)
        finishManagr->failedGame3();
    else if (fail2)
        finishManagr->failedGame4();
    else if (fail3)
        finishManagr->failedGame6();
    else
        finishManagr->ClearGame();
}

Sequence Stage6Manager::GameStart() {
    PlaySE(0);
    button->SetActive(false);
    co_await Wait(0.5);
    PlaySE(6);
    textStart->SetActive(true);
    co_await Wait(0.7);
    textStart->SetActive(false);
    // The first figure shows about 3.2 s after the tap: 1.2 s of waits here, 1.5 s until delta
    // reaches span and 0.5 s in PlayMogura.
    playingGame = true;
}

Sequence Stage6Manager::PlayMogura() {
    no = Random::Range(0, 7);
    // Hiding all figures for half a second makes a repeated draw of the same figure look like a
    // new pop-up.
    for (GameObject* c : character) c->SetActive(false);
    co_await Wait(0.5);
    PlaySE(0);
    character[no]->SetActive(true);
    character[no]->localPosition = no == 0 || no == 1 ? Vec3(355, 250, 0) : Vec3(-38, 260, 0);
    co_await Wait(1.5);
}

// The parameter hides the member no, so the tapped figure counts, not the latest draw. Fail(4)
// sets "Fail4" and fail2, and OnTapCat then calls failedGame4.
Sequence Stage6Manager::Fail(int no) {
    panel->SetActive(true);
    anim1->SetBool("Fail" + std::to_string(no), true);
    co_await Wait(1);
    if (no == 0 || no == 3) {
        fail1 = true;
        character[no]->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
        PlaySE(5);
    } else if (no == 1 || no == 4) {
        fail2 = true;
        character[no]->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
        PlaySE(5);
    } else {
        character[no]->SetActive(false);
        fail3 = true;
    }
    co_await Wait(1);
    OnTapCat();
}

Sequence Stage6Manager::Clear() {
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    OnTapCat();
}
