#pragma once
// Scene builders register themselves with their build index and name:
//   static SceneEntry entry(34, "EndScene", BuildEndScene);
#include "platform/scene.h"

struct SceneEntry {
    SceneEntry(int index, const char* name, BuildList::Builder builder);
};

// Puts every registered scene into the build list (after a BuildList::Clear too).
void RegisterGameScenes();
