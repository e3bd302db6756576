#pragma once
// The localization component: a current language id (0 English, 1 Japanese) kept across
// scenes, and per-object language controllers that apply their value for it.
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"

class LanguageController;

class Localization : public Component {
public:
    static Localization* instance;
    int currentLanguage = 0;
    void Awake() override;
    ~Localization() override;
    void ChangeLanguage();  // every registered controller applies its value again

    // The language id when no component exists yet.
    static int Current();
    static void Register(LanguageController* c);
    static void Unregister(LanguageController* c);

private:
    static std::vector<LanguageController*>& Registered();
};

class LanguageController : public Component {
public:
    ~LanguageController() override;
    void Start() override;
    virtual void Apply(int language) = 0;
};

// A text with one string per language id.
class LanguageText : public LanguageController {
public:
    std::vector<std::pair<int, std::string>> values;
    void Apply(int language) override;
};

// An image's sprite per language id.
class LanguageSprite : public LanguageController {
public:
    std::vector<std::pair<int, std::string>> values;  // resource paths
    void Apply(int language) override;
};

// An audio source's clip per language id (effect numbers of the sound table).
class LanguageAudio : public LanguageController {
public:
    std::vector<std::pair<int, int>> values;
    int applied = -1;
    void Apply(int language) override;
};

namespace SystemLanguage {
// The device language as an ISO code ("ja", "en", "fr", ...).
std::string Get();
// Scripts and --lang set it; otherwise LC_ALL, LC_MESSAGES, LANG, then the window's locale.
void SetOverride(const std::string& code);
void SetPlatformLocale(const std::string& code);
bool IsJapanese();
}  // namespace SystemLanguage
