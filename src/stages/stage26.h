#pragma once
// Stage 26: the kitten's run home along three rooms, which this stage slides itself. The
// goal can be moved once and the blackboard on the way takes one thing: the poster, the
// white paint (STOP) or the yellow paint (a star). START plays the run that what was done
// leads to; the run's own clip ends the stage through FinishManagr.
#include "platform/object.h"

class Animator;
class CanvusUI;
class Text;

class Stage26Manager : public Component {
public:
    CanvusUI* canvusUI = nullptr;  // only OffButton: the arrows are shared with this stage
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    Text* startButonText = nullptr;
    Text* startText = nullptr;
    GameObject* poseter = nullptr;  // the poster on the blackboard
    GameObject* moji = nullptr;     // the painted letters (has an Image): "Moji"
    GameObject* goal = nullptr;
    GameObject* animater = nullptr;  // the run: "OK", "Fail1" .. "Fail4"
    GameObject* panel = nullptr;
    static inline bool onPainting = false;  // something is on the blackboard; it takes no more
    GameObject* ButtonRight = nullptr;
    GameObject* ButtonLeft = nullptr;
    GameObject* PanleWalls = nullptr;  // the three rooms in a row, 1080 apart
    static constexpr int Panel_Center = 0;
    static constexpr int Panel_Right = 1;
    static constexpr int Panel_Right2 = 2;
    GameObject* before = nullptr;  // the street as it stands before the run

    void Awake() override;
    void Start() override;
    void OnTapGoal();
    void AttachPostertoKokuban();
    void AttachWtoRoad();  // white paint: STOP
    void AttachYtoRoad();  // yellow paint: a star
    void OnTapCat();       // START
    void PushButtonRight();
    void PushButtonLeft();

private:
    Sequence StartGame();
    void DisPlayPanel();
    void Paint(const char* sprite);

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    bool flag1 = false;  // the goal was moved
    bool flag2 = false;  // white paint on the blackboard
    bool flag3 = false;  // yellow paint on the blackboard
    bool flag4 = false;  // the poster on the blackboard
    int PanelNo = Panel_Center;
};
