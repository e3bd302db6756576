/*
 * Handles the result scene's back button: plays the click, then loads the title.
 */
#include "results/back_to_title.h"

#include "platform/scene.h"
#include "shell/sound_controller.h"

void BackToTitle::OnTapBack() {
    PlayClickSE();
    SceneManager::LoadScene("FirstScene");
}
