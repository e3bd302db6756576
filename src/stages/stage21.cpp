/*
 * Collects two preparations, the signal and the cover, and uses them only when START is pressed.
 * The handlers record them in flag1 and flag2, and StartGame turns the pair into one animator
 * bool. Separately, the arrow handlers change PanelNo and let DisPlayPanel move the row of rooms
 * and choose which arrows are visible.
 */
#include "stages/stage21.h"

#include "framework/canvus_ui.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "shell/sound_controller.h"

void Stage21Manager::Start() {
    flag1 = false;
    flag2 = false;
    anim1 = animater->GetComponent<Animator>();
    animater->SetActive(false);
    SetStartTexts(startButonText, startText);
    textStart->SetActive(false);
    signalY_on->SetActive(false);
    signal_green->SetActive(false);
    manhole1->SetActive(false);
    ButtonLeft->SetActive(false);
}

void Stage21Manager::OnTapSignal() {
    PlayClickSE();
    signalY_off->SetActive(false);
    signalY_on->SetActive(true);
    signal_green->SetActive(true);
    signal_red->SetActive(true);
    flag1 = true;
}

void Stage21Manager::AttachManholetoHole() {
    PlaySE(0);
    manhole1->SetActive(true);
    flag2 = true;
}

void Stage21Manager::OnTapCat() {
    StartSequence(StartGame());
    canvusUI->OffButton();
}

void Stage21Manager::PushButtonRight() {
    PanelNo += 1;
    DisPlayPanel();
}

void Stage21Manager::PushButtonLeft() {
    PanelNo -= 1;
    DisPlayPanel();
}

// Room n sits at x = -1080 * n, so PanelNo 2 gives -2160. Hiding the arrow at either end keeps
// PanelNo within 0 to 2, since the push handlers do no range check. A new room needs a case here
// and a new end.
void Stage21Manager::DisPlayPanel() {
    switch (PanelNo) {
        case Panel_Center:
            PanleWalls->localPosition = {0, 0, 0};
            ButtonRight->SetActive(true);
            ButtonLeft->SetActive(false);
            break;
        case Panel_Right:
            PanleWalls->localPosition = {-1080, 0, 0};
            ButtonRight->SetActive(true);
            ButtonLeft->SetActive(true);
            break;
        case Panel_Right2:
            PanleWalls->localPosition = {-2160, 0, 0};
            ButtonRight->SetActive(false);
            ButtonLeft->SetActive(true);
            break;
        default:
            break;
    }
}

// The run's clips end the stage themselves (they call the outcome controller at their end).
Sequence Stage21Manager::StartGame() {
    // Brings the first room back into view before the intro, whichever room the player was in.
    PanleWalls->localPosition = {0, 0, 0};
    co_await CallStart({panel, buttonStart, textStart, nullptr});
    animater->SetActive(true);
    before->SetActive(false);
    // The signal outranks the hole: covering the hole without switching the signal still gives
    // "Fail1". Signal alone gives "Fail2".
    if (flag1 && flag2)
        anim1->SetBool("OK", true);
    else if (flag1)
        anim1->SetBool("Fail2", true);
    else
        anim1->SetBool("Fail1", true);
}
