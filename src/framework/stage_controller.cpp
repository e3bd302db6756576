/*
 * Finds the object that carries the stage controller and logs a failed lookup.
 */
#include "framework/stage_controller.h"

#include "platform/log.h"

GameObject* FindGameManager() { return GameObject::Find("GameManager"); }

void ReportMissingController() {
    Log::Error("no stage controller of the expected kind on \"GameManager\"");
}
