#pragma once
// Code outside a stage controller reaches it through the scene object "GameManager".
#include "platform/object.h"

// The active "GameManager" object of the loaded scenes, or null.
GameObject* FindGameManager();
void ReportMissingController();

// The stage controller of type C on "GameManager", or null (logged: a wiring mistake).
template <class C>
C* StageController() {
    GameObject* gm = FindGameManager();
    C* c = gm ? gm->GetComponent<C>() : nullptr;
    if (!c) ReportMissingController();
    return c;
}
