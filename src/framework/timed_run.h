#pragma once
// The runs START sets off in the street stages: the call before the run, and the car that
// comes through when the road was not made safe.
#include "platform/sequence.h"

class Animator;
class FinishManagr;
class GameObject;

// What the start call shows. `cats`, the cat group that steps out, is null where the stage
// has none.
struct StartCall {
    GameObject* panel = nullptr;
    GameObject* buttonStart = nullptr;
    GameObject* textStart = nullptr;
    GameObject* cats = nullptr;
};

// The panel covers the street and the button goes; half a second later the start effect,
// the cats out and "START!" for two seconds; then half a second before the run.
Sequence CallStart(StartCall call);

// The panel covers the street, `anim` plays its `fail` parameter and the car drives through
// the crossing; the stage ends as a run-over.
Sequence CarDrivesThrough(GameObject* panel, Animator* anim, const char* fail, GameObject* car, FinishManagr* finish);
