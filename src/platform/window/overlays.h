#pragma once
// Window-only screens over the game: the stand-in video advert (a countdown that can be
// skipped after 5 s) and the short toast that confirms a share.
#include <functional>
#include <string>

#include "platform/runtime.h"
#include "platform/services/ads.h"
#include "platform/window/painter.h"

class AdvertOverlay {
public:
    static constexpr double kLength = 10;
    static constexpr double kSkippableAfter = 5;

    // Presents an advert; done gets Finished when it runs out, Skipped when skipped.
    void Start(const std::string& placement, std::function<void(Ads::Result)> done);
    bool Active() const { return active_; }
    // Every pointer event while the advert shows is its own (drawable pixels, y up).
    // width and left: the game's frame (the whole height), where the advert is laid out.
    void Pointer(const PointerEvent& e, int width, int height, float left = 0);
    void Update(double dt);
    void Draw(Painter& p, int width, int height, float left = 0) const;
    SDL_FRect SkipButton(int width, int height, float left = 0) const;  // in SDL pixels, top-left origin

private:
    void Finish(Ads::Result r);

    bool active_ = false;
    bool pressed_ = false;
    double elapsed_ = 0;
    std::function<void(Ads::Result)> done_;
};

class Toast {
public:
    void Show(const std::string& text, double seconds = 2.5);
    void Update(double dt) { left_ -= dt; }
    bool Showing() const { return left_ > 0; }
    void Draw(Painter& p, int width, int height, float left = 0) const;

private:
    std::string text_;
    double left_ = 0;
};
