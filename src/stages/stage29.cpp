/*
 * Blinks the phone's signal, shows which cat is behind the wall under the phone, and plays the
 * ending of the wall that is tapped. Update drives the blink from getSumaho, a static flag that is
 * set outside this class. Each ending clears that flag first, which makes the next Update hide the
 * signal and return the cycle to zero.
 */
#include "stages/stage29.h"

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

namespace {
// Static like the phone's pick-up state it holds, the flag would otherwise carry over; Start
// clears it too.
ResetOnBoot reset([] { Stage29Manager::getSumaho = false; });

// Frame times summed in a float can fall a hair short of a whole second; the slack keeps
// the blink on the frame whose time reaches it (as the other counted stages do).
constexpr float countSlack = 1e-4f;
}  // namespace

void Stage29Manager::Start() {
    getSumaho = false;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = kabes[0]->GetComponent<Animator>();
    anim3 = kabes[1]->GetComponent<Animator>();
    anim4 = kabes[2]->GetComponent<Animator>();
    anim5 = catCh->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
}

// Hidden for the first second of each two, shown for the second.
void Stage29Manager::Update() {
    if (getSumaho) {
        delta += static_cast<float>(Time::deltaTime());
    } else {
        // With delta at 0 neither branch below applies, so the signal stays hidden and the next
        // pick-up begins with a full hidden second.
        delta = 0;
        denpa->SetActive(false);
    }
    // With span at 2 the signal shows from 0.9999 s up to 1.9999 s. At 60 frames a second that is
    // about 60 frames hidden, then 60 shown. The cycle restarts at 0 and drops any overshoot.
    if (delta >= 1 - countSlack && delta < span - countSlack) {
        denpa->SetActive(true);
    } else if (delta >= span - countSlack) {
        delta = 0;
        denpa->SetActive(false);
    }
}

// Without the phone the blink stays off.
bool Stage29Manager::Idle() const { return !getSumaho && delta == 0 && !(denpa && denpa->activeSelf()); }

void Stage29Manager::TapKuro() { StartSequence(Fail1()); }
void Stage29Manager::TapSiro() { StartSequence(Fail2()); }
void Stage29Manager::TapMike() { StartSequence(OK()); }

// All marks are cleared before one is shown, so moving straight from one wall to another never
// leaves two faces in the bubble. Repeating the call on every frame changes nothing. The index is
// not checked: wall must be 0 to 2.
void Stage29Manager::ShowMark(size_t wall) {
    for (GameObject* m : marks) m->SetActive(false);
    hukidasi->SetActive(true);
    marks[wall]->SetActive(true);
}

void Stage29Manager::AttachSumahoToKuro() { ShowMark(0); }
void Stage29Manager::AttachSumahoToSiro() { ShowMark(1); }
void Stage29Manager::AttachSumahoToMike() { ShowMark(2); }

void Stage29Manager::AttachSumahoToNone() {
    hukidasi->SetActive(false);
    for (GameObject* m : marks) m->SetActive(false);
}

// The wall opens first, the kitten moves at 1 s, the group at 2.2 s, and the clear picture
// replaces them at 3.7 s.
Sequence Stage29Manager::OK() {
    getSumaho = false;
    panel->SetActive(true);
    catCh->SetActive(true);
    PlaySE(0);
    anim4->SetBool("Kabe", true);
    co_await Wait(1);
    anim5->SetBool("OK", true);
    PlaySE(0);
    co_await Wait(1.2);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    co_await Wait(1);
    PlaySE(4);
    parentCat->SetActive(false);
    catCh->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

Sequence Stage29Manager::Fail1() {
    getSumaho = false;
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim2->SetBool("Kabe", true);
    co_await Wait(1);
    anim1->SetBool("Fail1", true);
    co_await Wait(1);
    // The angry face is swapped in 1 s after the group's clip starts, in time with the sound.
    catBlack->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame14();
}

// Keeps the timing of Fail1 but uses the second wall, the white cat's sprite and a different
// failure call.
Sequence Stage29Manager::Fail2() {
    getSumaho = false;
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    anim3->SetBool("Kabe", true);
    co_await Wait(1);
    anim1->SetBool("Fail2", true);
    co_await Wait(1);
    catWhite->GetComponent<Image>()->SetSprite("image/Cats/Cat_siro_ikari_left");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame4();
}
