/*
 * Runs two screens laid over the game: a ten-second advert countdown and a short caption. Start,
 * Update and Pointer move the advert from idle to active and back, and Finish is its one way out,
 * so an accepted request gets at most one result. Both screens draw by appending to the Painter's
 * command list, so their Draw belongs between its Collect, which empties that list, and its
 * Submit.
 */
#include "platform/window/overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/services/localization.h"

namespace {
bool Japanese() { return SystemLanguage::IsJapanese(); }
bool Inside(const SDL_FRect& r, float x, float y) { return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h; }
}  // namespace

// A refused request gets Failed through Post, while the running advert keeps its own callback and
// countdown.
void AdvertOverlay::Start(const std::string&, std::function<void(Ads::Result)> done) {
    if (active_) {  // one advert at a time, as an advert service would say
        Runtime::Get().Post([done] { done(Ads::Result::Failed); });
        return;
    }
    active_ = true;
    pressed_ = false;
    elapsed_ = 0;
    done_ = std::move(done);
}

void AdvertOverlay::Finish(Ads::Result r) {
    active_ = false;
    // Moved out first and then nulled, since a moved-from std::function has unspecified content;
    // the callback can start the next advert.
    auto done = std::move(done_);
    done_ = nullptr;
    // The result arrives between frames on the main thread, like the real service's.
    if (done) Runtime::Get().Post([done, r] { done(r); });
}

void AdvertOverlay::Update(double dt) {
    if (!active_) return;
    elapsed_ += dt;
    if (elapsed_ >= kLength) Finish(Ads::Result::Finished);
}

// Sized by the width alone: for w 1000, h 2000 and left 0 the button is 420 by 120 at (530, 1800).
SDL_FRect AdvertOverlay::SkipButton(int w, int h, float left) const {
    float bw = w * 0.42f, bh = w * 0.12f;
    return {left + w - bw - w * 0.05f, h - bh - w * 0.08f, bw, bh};
}

void AdvertOverlay::Pointer(const PointerEvent& e, int width, int height, float left) {
    // A press at 4.9 s released at 5.1 s does not skip, because the press was dropped here and
    // pressed_ stayed false.
    if (!active_ || elapsed_ < kSkippableAfter) return;
    float x = e.screen.x, y = height - e.screen.y;
    bool over = Inside(SkipButton(width, height, left), x, y);
    if (e.kind == PointerEvent::Press) pressed_ = over;
    if (e.kind == PointerEvent::Release) {
        if (pressed_ && over) Finish(Ads::Result::Skipped);
        pressed_ = false;
    }
}

void AdvertOverlay::Draw(Painter& p, int w, int h, float left) const {
    if (!active_) return;
    const SDL_Color white{255, 255, 255, 255}, dim{170, 174, 186, 255};
    int big = std::max(10, w / 12), small = std::max(8, w / 26);
    // The advert fills the window; its words and button keep to the game's frame.
    p.Fill({0, 0, left * 2 + w, float(h)}, {30, 31, 38, 255});
    p.Label(Japanese() ? "広告" : "Advertisement", big, {left, h * 0.30f, float(w), float(big) * 2}, white, true);
    p.Label(Japanese() ? "ここで動画広告が流れます" : "A video advert would play here", small,
            {left + w * 0.1f, h * 0.30f + big * 2.2f, w * 0.8f, float(small) * 3}, dim);
    // Rounded up, so with 0.8 s left it still reads 1.
    int seconds = static_cast<int>(std::ceil(kLength - elapsed_));
    std::string ends =
        Japanese() ? "あと " + std::to_string(seconds) + " 秒" : "Ends in " + std::to_string(seconds) + " s";
    p.Label(ends, small, {left, float(w) * 0.06f, float(w), float(small) * 2}, dim);
    SDL_FRect b = SkipButton(w, h, left);
    bool can = elapsed_ >= kSkippableAfter;
    p.Fill(b, can ? SDL_Color{255, 159, 104, 255} : SDL_Color{70, 72, 82, 255});
    std::string skip;
    if (can)
        skip = Japanese() ? "スキップ ›" : "Skip ›";
    else {
        int wait = static_cast<int>(std::ceil(kSkippableAfter - elapsed_));
        skip = Japanese() ? std::to_string(wait) + " 秒後にスキップ" : "Skip in " + std::to_string(wait) + " s";
    }
    p.Label(skip, small, b, can ? white : dim, can);
}

void Toast::Show(const std::string& text, double seconds) {
    text_ = text;
    left_ = seconds;
}

void Toast::Draw(Painter& p, int w, int h, float left) const {
    if (left_ <= 0 || text_.empty()) return;
    int px = std::max(8, w / 28);
    // Full until 0.3 s remain, then linear: at 0.15 s the alpha is 127.
    Uint8 a = static_cast<Uint8>(255 * std::clamp(left_ / 0.3, 0.0, 1.0));  // fades out at the end
    SDL_FRect r{left + w * 0.08f, h - w * 0.42f, w * 0.84f, px * 2.6f};
    p.Fill(r, {40, 40, 46, static_cast<Uint8>(a * 0.9)});
    p.Label(text_, px, r, {255, 255, 255, a});
}
