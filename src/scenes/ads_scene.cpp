// "AdsScene": added on top of the result scene; a cat announces the sponsored video.
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "services/video_ads.h"

namespace {
void BuildAdsScene(Scene& s) {
    auto* ads = Kit::Node(s, "VideoAds").AddComponent<VideoAds>();
    GameObject& ui = Kit::Layer(s, "AdsCanvas", 50);
    // The result scene below takes no taps while the announcement runs.
    Kit::Cover(s, "adsCover", &ui, Color::Black(0.6f));

    Image& bubble = Kit::Picture(s, "bubble", &ui, {0, 330}, "image/Ads/bubble", {800, 520});
    Text& message = Kit::Label(s, "messageText", bubble.gameObject, {0, 30}, {700, 380}, "", 60, Color::Hex("#3b2f2f"));
    message.bold = true;
    ads->messageText = &message;

    GameObject* cat = Kit::Picture(s, "cat", &ui, {0, -260}, "kit/cats/kuro_happy", {325, 375}).gameObject;
    // "Seni": two hops, then the cat dashes off as the video begins.
    cat->AddComponent<Animator>()
        ->OnTrue("Seni")
        .MoveBy(0.0, cat, {0, 120}, 0.2)
        .MoveBy(0.2, cat, {0, -120}, 0.2)
        .MoveBy(0.45, cat, {0, 120}, 0.2)
        .MoveBy(0.65, cat, {0, -120}, 0.2)
        .MoveTo(1.0, cat, {900, -260}, 0.5);
    ads->cat = cat;
}

SceneEntry entry(39, "AdsScene", BuildAdsScene);
}  // namespace
