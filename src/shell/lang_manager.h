#pragma once
// Japanese on a Japanese device, English everywhere else; decided anew at every start.
#include "platform/object.h"
#include "platform/services/localization.h"

class LangManager : public Component {
public:
    Localization* translationManager = nullptr;
    static int langId;  // 1 Japanese, else English

    void Awake() override;
    void Start() override;

private:
    void Decide();
};

// Every reader treats exactly 1 as Japanese.
inline bool IsJapanese() { return LangManager::langId == 1; }
