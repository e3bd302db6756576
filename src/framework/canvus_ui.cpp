/*
 * Picks a stage's starting arrows from its build index, then slides the room container as the
 * arrows are pressed. Start has to run first, because it records stageNo, which the centre room
 * later needs to decide on the left arrow. Each push changes PanelNo and lets DisPlayPanel bring
 * the container and both arrows into line with it.
 */
#include "framework/canvus_ui.h"

#include "platform/scene.h"

namespace {
// The one stage with a room on each side of the centre.
constexpr int twoSidedStage = 24;

enum class StartArrows { None, Both, RightAsAuthored };

// Index 24 is tested first, then the range 3 to 12, then the listed ones; 13, for example, falls
// through to RightAsAuthored.
StartArrows ArrowsAt(int buildIndex) {
    if (buildIndex == twoSidedStage) return StartArrows::Both;
    if (buildIndex >= 3 && buildIndex <= 12) return StartArrows::None;
    switch (buildIndex) {
        case 15: case 17: case 18: case 19: case 27: case 31:
            return StartArrows::None;
        default:  // streets with a room to the right, and anything that is not a stage
            return StartArrows::RightAsAuthored;
    }
}

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void CanvusUI::Start() {
    PanelNo = Panel_Center;  // the container keeps its authored position: the centre room
    stageNo = SceneManager::ActiveBuildIndex();
    switch (ArrowsAt(stageNo)) {
        case StartArrows::None:
            Show(ButtonRight, false);
            Show(ButtonLeft, false);
            break;
        case StartArrows::Both:
            Show(ButtonRight, true);
            Show(ButtonLeft, true);
            break;
        case StartArrows::RightAsAuthored:
            // The right arrow is not touched here, so it keeps the active state it already had.
            Show(ButtonLeft, false);
            break;
    }
}

void CanvusUI::PushButtonRight() {
    // Wraps round: from Panel_Right, 2 + 1 exceeds 2 and gives Panel_Left.
    PanelNo = PanelNo + 1 > Panel_Right ? Panel_Left : PanelNo + 1;
    DisPlayPanel();
}

void CanvusUI::PushButtonLeft() {
    PanelNo = PanelNo - 1 < Panel_Left ? Panel_Right : PanelNo - 1;
    DisPlayPanel();
}

void CanvusUI::DisPlayPanel() {
    switch (PanelNo) {
        case Panel_Left:
            // The container moves against the view: shifting it by +1500 frames the left room.
            if (PanleWalls) PanleWalls->localPosition = {1500, 0, 0};
            Show(ButtonLeft, false);
            Show(ButtonRight, true);
            break;
        case Panel_Center:
            if (PanleWalls) PanleWalls->localPosition = {0, 0, 0};
            Show(ButtonLeft, stageNo == twoSidedStage);
            Show(ButtonRight, true);
            break;
        default:
            if (PanleWalls) PanleWalls->localPosition = {-1500, 0, 0};
            Show(ButtonLeft, true);
            Show(ButtonRight, false);
            break;
    }
}

void CanvusUI::OffButton() {
    Show(ButtonLeft, false);
    Show(ButtonRight, false);
}

void CanvusUI::OnButton() {
    Show(ButtonLeft, true);
    Show(ButtonRight, true);
}
