#pragma once
// The two banners, each one component kept across scenes. The language at each call
// decides the service: the Japanese network's component, or the second service's views.
#include "platform/object.h"

class LargeBannerAd : public Component {
public:
    static LargeBannerAd* In() { return instance; }
    void Awake() override;
    ~LargeBannerAd() override;
    void ShowAd();
    void HideAd();

private:
    friend struct BannerReset;
    static LargeBannerAd* instance;
    bool bannerView = false;  // a view of the second service exists
};

class BannerAd : public Component {
public:
    static BannerAd* Instance() { return instance; }
    void Awake() override;
    void Start() override;
    ~BannerAd() override;
    void ShowAd();
    void StopAd();

private:
    friend struct BannerReset;
    static BannerAd* instance;
    bool bannerView = false;
};
