/*
 * Fades out to scene 36 or 38, the two clear scenes.
 */
#include "results/translation.h"

#include "shell/fade_manager.h"

void Translation::goScene() { FadeManager::FadeOut(36); }
void Translation::goTrueScene() { FadeManager::FadeOut(38); }
