/*
 * Keeps one large and one bottom banner component across scenes and routes their show and hide
 * calls by the current language. Both use the same Show and Hide helpers, which take the
 * component's own bannerView flag by reference; only the non-Japanese path reads or writes it. The
 * bottom banner shows itself on Start, while the large one waits for a caller.
 */
#include "services/banner_ad.h"

#include "platform/app_state.h"
#include "platform/services/banner.h"
#include "platform/settings.h"
#include "shell/lang_manager.h"

LargeBannerAd* LargeBannerAd::instance = nullptr;
BannerAd* BannerAd::instance = nullptr;

struct BannerReset {
    static void Run() {
        LargeBannerAd::instance = nullptr;
        BannerAd::instance = nullptr;
    }
};

namespace {
ResetOnBoot reset([] { BannerReset::Run(); });

// Shows a banner: the Japanese component toggles its one authored banner; the second
// service gets a new view for every show.
void Show(Banner::Kind kind, bool& view, const char* unitKey) {
    if (IsJapanese()) {
        Banner::Show(kind, Settings::Get("banner_unit_jp"));
        return;
    }
    Banner::Show(kind, Settings::Get(unitKey));
    view = true;
}

void Hide(Banner::Kind kind, bool& view) {
    if (IsJapanese()) {
        Banner::Hide(kind);
        return;
    }
    if (!view) return;  // nothing shown yet
    Banner::Hide(kind);
    view = false;
}
}  // namespace

void LargeBannerAd::Awake() {
    if (instance) {
        DestroySelf();
        return;
    }
    instance = this;
    KeepAcrossScenes(gameObject);
}
LargeBannerAd::~LargeBannerAd() {
    // A duplicate destroyed in Awake runs this too, so only the object that instance names may
    // clear it.
    if (instance == this) instance = nullptr;
}
void LargeBannerAd::ShowAd() { Show(Banner::Kind::Large, bannerView, "banner_unit_large"); }
void LargeBannerAd::HideAd() { Hide(Banner::Kind::Large, bannerView); }

void BannerAd::Awake() {
    if (instance) {
        DestroySelf();
        return;
    }
    instance = this;
    KeepAcrossScenes(gameObject);
}
void BannerAd::Start() { ShowAd(); }
BannerAd::~BannerAd() {
    if (instance == this) instance = nullptr;
}
void BannerAd::ShowAd() { Show(Banner::Kind::Bottom, bannerView, "banner_unit_bottom"); }
void BannerAd::StopAd() { Hide(Banner::Kind::Bottom, bannerView); }
