/*
 * Runs the advert scene on a timer. Start prepares the advert service, cat and message, hides the
 * large banner and starts the Ads sequence. That waits 1 s, animates the cat, requests the video
 * 1.5 s later, and after 2 s more shows the banner again and unloads the scene.
 */
#include "services/video_ads.h"

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services/ads.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "services/banner_ad.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

void VideoAds::Start() {
    // The leading :: is needed because the member function Ads hides the service's name inside
    // this class.
    if (!::Ads::IsInitialized()) ::Ads::Initialize(Settings::Get("ads_game_id"));
    anim = cat ? cat->GetComponent<Animator>() : nullptr;
    StartSequence(Ads());
    if (messageText)
        messageText->text = IsJapanese() ? "スポンサー広告\n5秒後に\nスキップ可能にゃ！"
                                         : " Sponsored Ads\nYou can skip\nthe next 5 seconds！";
    if (LargeBannerAd::In()) LargeBannerAd::In()->HideAd();
}

Sequence VideoAds::Ads() {
    co_await Wait(1);
    if (anim) anim->SetBool("Seni", true);
    PlaySE(1);
    co_await Wait(1.5);
    ShowMovieAd();
    // Not waiting for the advert's end: it plays in the service's own view over the game.
    co_await Wait(2);
    if (LargeBannerAd::In()) LargeBannerAd::In()->ShowAd();
    SceneManager::UnloadSceneAsync("AdsScene");
}

void VideoAds::ShowMovieAd() {
    if (!::Ads::IsReady("")) {
        Log::Warning("動画広告の準備が出来ていません");
        // Leaving early skips only the video; the sequence still restores the banner and unloads
        // the scene.
        return;
    }
    std::string state = ::Ads::PlacementState(VIDEO_PLACEMENT_ID);
    if (state == "ready")
        ::Ads::Show(VIDEO_PLACEMENT_ID, nullptr);
    else
        Log::Warning(VIDEO_PLACEMENT_ID + "の準備が出来ていません。現在の状態 : " + state);
}
