/*
 * Reads the device language and publishes it as langId, the flag IsJapanese tests, and as the same
 * 1 or 0 to the localization object when there is one.
 */
#include "shell/lang_manager.h"

#include "platform/app_state.h"

int LangManager::langId = 0;

namespace {
ResetOnBoot reset([] { LangManager::langId = 0; });
}

void LangManager::Awake() { Decide(); }
void LangManager::Start() { Decide(); }

void LangManager::Decide() {
    bool japanese = SystemLanguage::IsJapanese();
    Localization* loc = translationManager ? translationManager : Localization::instance;
    if (loc) {
        loc->currentLanguage = japanese ? 1 : 0;
        loc->ChangeLanguage();
    }
    langId = japanese ? 1 : 0;
}

