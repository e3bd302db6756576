#pragma once
// The advert scene added on top of the result scene: a cat announces the sponsored video,
// the advert service shows it, and the scene removes itself 2 s after the request.
#include <string>

#include "platform/object.h"

class Animator;
class Text;

class VideoAds : public Component {
public:
    static inline const std::string VIDEO_PLACEMENT_ID = "video";
    GameObject* cat = nullptr;  // animator bool "Seni"
    Text* messageText = nullptr;

    void Start() override;
    void ShowMovieAd();

private:
    Sequence Ads();

    Animator* anim = nullptr;
};
