/*
 * Collects the player's preparations as four flags and turns them into a single Animator bool when
 * the run starts. The tap and attach handlers set the flags, the arrow handlers slide the rooms,
 * and OnTapCat starts the sequence that reads the flags once the start call is over. Start clears
 * the flags, so a run depends only on what was done since then.
 */
#include "stages/stage26.h"

#include "framework/canvus_ui.h"
#include "framework/start_texts.h"
#include "framework/timed_run.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

namespace {
// The flag is static and outlives any one stage object, so it is cleared here as well as in Start.
ResetOnBoot reset([] { Stage26Manager::onPainting = false; });

constexpr float roomWidth = 1080;
}  // namespace

// The run stays hidden until START; its clips are authored on it from the start.
void Stage26Manager::Awake() {
    // Fetched before the object is hidden; StartGame shows the object again before it sets a bool
    // on it.
    anim1 = animater->GetComponent<Animator>();
    animater->SetActive(false);
}

void Stage26Manager::Start() {
    flag1 = flag2 = flag3 = flag4 = false;
    onPainting = false;
    PanelNo = Panel_Center;
    anim2 = moji->GetComponent<Animator>();
    panel->SetActive(false);
    poseter->SetActive(false);
    SetStartTexts(startButonText, startText);
    textStart->SetActive(false);
}

// MoveBy is relative, so without flag1 a second tap would push the goal another 300 along.
void Stage26Manager::OnTapGoal() {
    if (flag1) return;
    PlaySE(0);
    Tween::MoveBy(goal, {300, 0, 0}, 1);
    flag1 = true;
}

void Stage26Manager::AttachPostertoKokuban() {
    flag4 = true;
    PlaySE(0);
    onPainting = true;
    poseter->SetActive(true);
}

void Stage26Manager::Paint(const char* sprite) {
    PlaySE(0);
    onPainting = true;
    moji->GetComponent<Image>()->SetSprite(sprite);
    anim2->SetBool("Moji", true);
}

void Stage26Manager::AttachWtoRoad() {
    flag2 = true;
    Paint("image/moji_stop");
}

void Stage26Manager::AttachYtoRoad() {
    flag3 = true;
    Paint("image/moji_star");
}

void Stage26Manager::OnTapCat() {
    PlaySE(0);
    StartSequence(StartGame());
    canvusUI->OffButton();
}

// PanelNo is not clamped: DisPlayPanel keeps it within 0 to 2 by hiding the left arrow in the
// first room and the right arrow in the last.
void Stage26Manager::PushButtonRight() {
    ++PanelNo;
    DisPlayPanel();
}

void Stage26Manager::PushButtonLeft() {
    --PanelNo;
    DisPlayPanel();
}

// The row moves against the room number: room 2 is shown with the walls at -2160.
void Stage26Manager::DisPlayPanel() {
    switch (PanelNo) {
        case Panel_Center:
            PanleWalls->localPosition = {0, 0, 0};
            ButtonRight->SetActive(true);
            ButtonLeft->SetActive(false);
            break;
        case Panel_Right:
            PanleWalls->localPosition = {-roomWidth, 0, 0};
            ButtonRight->SetActive(true);
            ButtonLeft->SetActive(true);
            break;
        case Panel_Right2:
            PanleWalls->localPosition = {-2 * roomWidth, 0, 0};
            ButtonLeft->SetActive(true);
            ButtonRight->SetActive(false);
            break;
        default:
            break;
    }
}

Sequence Stage26Manager::StartGame() {
    PanleWalls->localPosition = {0, 0, 0};
    co_await CallStart({panel, buttonStart, textStart, nullptr});
    animater->SetActive(true);
    before->SetActive(false);
    // The first match wins, so exactly one bool is set. An unmoved goal gives Fail1 whatever is on
    // the blackboard; a moved goal with white paint only passes flag4 and flag3 and gives Fail3.
    if (!flag1)
        anim1->SetBool("Fail1", true);
    else if (flag4)
        anim1->SetBool("OK", true);
    else if (flag3)
        anim1->SetBool("Fail4", true);
    else if (flag2)
        anim1->SetBool("Fail3", true);
    else
        anim1->SetBool("Fail2", true);
}
