#include "scenes/kept_objects.h"

#include "platform/audio.h"
#include "shell/sound_bank.h"
#include "platform/services/localization.h"
#include "platform/ui.h"
#include "scenes/kit.h"
#include "services/attribution_events.h"
#include "services/banner_ad.h"
#include "shell/lang_manager.h"
#include "shell/mouse.h"
#include "shell/sound_controller.h"

namespace {
void BuildSound(Scene& s) {
    GameObject& o = s.Create("SoundController");
    o.AddComponent<AudioSource>();  // effects
    o.AddComponent<AudioSource>();  // music
    SoundController* sc = o.AddComponent<SoundController>();
    sc->clickSE = SoundBank::ClickClip();
    sc->bgm = SoundBank::MusicClip();
    for (int i = 0; i < SoundBank::kEffectCount; ++i) sc->audioClip.push_back(SoundBank::EffectClip(i));
}

void BuildMouse(Scene& s) {
    // Above the fade overlay (100) so the marker stays visible during fades.
    GameObject& layer = Kit::Layer(s, "Mouse", 200);
    Mouse* m = layer.AddComponent<Mouse>();
    m->canvas = layer.GetComponent<Canvas>();
    m->canvasRect = &layer;
    m->Mouse_Image = &Kit::Picture(s, "Mouse_Image", &layer, {}, "image/Shell/touch_marker", {}, Color::White(0));
}
}  // namespace

void BuildKeptObjects(Scene& s) {
    // Decided before anything is built that reads it: the first copy is the live one.
    bool firstOfRun = SoundController::instance == nullptr;

    BuildSound(s);
    BuildMouse(s);
    s.Create("LargeBannerAd").AddComponent<LargeBannerAd>();
    s.Create("BannerAd").AddComponent<BannerAd>();
    Localization* loc = s.Create("translationManager").AddComponent<Localization>();
    // A second copy removes itself, so the language manager talks to the live one.
    LangManager* lang = s.Create("LangManager").AddComponent<LangManager>();
    lang->translationManager = Localization::instance ? Localization::instance : loc;

    // Connects at app start and on every return to the foreground, wherever the player is,
    // so it lives with the kept objects; later titles must not add a second connection.
    if (firstOfRun) {
        GameObject& attribution = s.Create("AttributionSetting");
        attribution.AddComponent<AttributionSetting>();
        KeepAcrossScenes(&attribution);
    }
}
