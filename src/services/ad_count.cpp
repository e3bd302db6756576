/*
 * Raises and saves the visit count before testing it, so each visit counts; a stored 2 becomes 3
 * and loads the advert scene.
 */
#include "services/ad_count.h"

#include "platform/prefs.h"
#include "platform/scene.h"
#include "services/banner_ad.h"
#include "services/saved_count.h"

void AdCount::Start() {
    Unicount = WrapAdd(Prefs::GetInt(UnicountSceneKey, 0), 1);
    Prefs::SetInt(UnicountSceneKey, Unicount);
    Prefs::Save();
    if (Unicount % 3 != 0) return;
    if (LargeBannerAd::In()) LargeBannerAd::In()->HideAd();
    SceneManager::LoadSceneAdditive("AdsScene");
}
