/*
 * Applies one language choice to texts, sprites and audio, and works out the system language code.
 * Controllers add themselves to a shared list in Start and take the current language then;
 * ChangeLanguage applies currentLanguage to the whole list, so that field must be set before the
 * call. The list is static and does not need a Localization object to exist.
 */
#include "platform/services/localization.h"

#include <algorithm>
#include <cstdlib>

#include "platform/app_state.h"
#include "platform/ui.h"

Localization* Localization::instance = nullptr;

std::vector<LanguageController*>& Localization::Registered() {
    static std::vector<LanguageController*> r;
    return r;
}

void Localization::Awake() {
    // A second instance removes itself, so the first one keeps its language.
    if (instance && instance != this) {
        DestroySelf();
        return;
    }
    instance = this;
    KeepAcrossScenes(gameObject);
}

Localization::~Localization() {
    // A discarded duplicate must not clear the pointer to the surviving instance.
    if (instance == this) instance = nullptr;
}

void Localization::ChangeLanguage() {
    // Loops over a copy, so a controller that registers or unregisters during Apply does not
    // invalidate the iteration.
    for (auto* c : std::vector<LanguageController*>(Registered())) c->Apply(currentLanguage);
}

int Localization::Current() { return instance ? instance->currentLanguage : 0; }
void Localization::Register(LanguageController* c) {
    if (std::find(Registered().begin(), Registered().end(), c) == Registered().end()) Registered().push_back(c);
}
void Localization::Unregister(LanguageController* c) { std::erase(Registered(), c); }

LanguageController::~LanguageController() { Localization::Unregister(this); }
void LanguageController::Start() {
    Localization::Register(this);
    Apply(Localization::Current());
}

namespace {
// Falls back to the first entry when the language has none; null only for an empty list. The
// pointer leads into values.
template <class V>
const V* Pick(const std::vector<std::pair<int, V>>& values, int language) {
    for (auto& [id, v] : values)
        if (id == language) return &v;
    return values.empty() ? nullptr : &values.front().second;
}
}  // namespace

void LanguageText::Apply(int language) {
    if (auto* v = Pick(values, language))
        if (auto* t = gameObject->GetComponent<Text>()) t->text = *v;
}
void LanguageSprite::Apply(int language) {
    if (auto* v = Pick(values, language))
        if (auto* img = gameObject->GetComponent<Image>()) img->SetSprite(*v);
}
void LanguageAudio::Apply(int language) {
    if (auto* v = Pick(values, language)) applied = *v;
}

namespace SystemLanguage {
namespace {
std::string override_;
std::string platform_;
std::string FromEnv() {
    // "C" and "POSIX" name no language, so the next variable is tried.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return v;
    }
    return {};
}
// Cuts at the first separator and lowers the case: "pt_BR.UTF-8" gives "pt". If nothing is left,
// the code is "en".
std::string Code(std::string locale) {
    auto cut = locale.find_first_of("_-.@");
    if (cut != std::string::npos) locale.resize(cut);
    std::transform(locale.begin(), locale.end(), locale.begin(), [](unsigned char c) { return std::tolower(c); });
    return locale.empty() ? "en" : locale;
}
ResetOnBoot reset([] { Localization::instance = nullptr; });
}  // namespace
std::string Get() {
    if (!override_.empty()) return Code(override_);
    std::string env = FromEnv();
    if (!env.empty()) return Code(env);
    if (!platform_.empty()) return Code(platform_);
    return "en";
}
void SetOverride(const std::string& code) { override_ = code; }
void SetPlatformLocale(const std::string& code) { platform_ = code; }
bool IsJapanese() { return Get() == "ja"; }
}  // namespace SystemLanguage
