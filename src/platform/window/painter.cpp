#include "platform/window/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/camera.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/services/banner.h"
#include "platform/services/localization.h"
#include "platform/ui.h"

namespace {
const SDL_Color kBars{18, 16, 20, 255};  // beside the game's frame in a wide window

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Sizes animate; rendering steps of 2^(1/8) in scale keep a tween from re-rendering each frame.
float Step(float k) { return k > 0 ? std::exp2(std::ceil(8 * std::log2(k) - 1e-3f) / 8) : 0; }

TextTextures::HAlign Horizontal(Text::Align a) {
    switch (a) {
        case Text::Align::UpperLeft:
        case Text::Align::MiddleLeft: return TextTextures::HAlign::Left;
        case Text::Align::MiddleRight: return TextTextures::HAlign::Right;
        default: return TextTextures::HAlign::Center;
    }
}
int Vertical(Text::Align a) {  // -1 upper, 0 middle, 1 lower
    switch (a) {
        case Text::Align::UpperLeft:
        case Text::Align::UpperCenter: return -1;
        case Text::Align::LowerCenter: return 1;
        default: return 0;
    }
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, bool exactSizes, bool async)
    : renderer_(renderer), exact_(exactSizes), async_(async), sprites_(renderer, {exactSizes, async}), texts_(renderer) {}

Painter::~Painter() {
    if (checker_) SDL_DestroyTexture(checker_);
}

void Painter::Draw() {
    auto& rt = Runtime::Get();
    width_ = rt.screenWidth;
    height_ = rt.screenHeight;
    Camera* cam = Camera::main();
    unit_ = cam->orthographicSize > 0 ? height_ / (2 * cam->orthographicSize) : 1;
    Rect frame = cam->FrameOnScreen();
    frame_ = {frame.x, height_ - frame.y - frame.h, frame.w, frame.h};
    // The window keeps a few screens' worth of idle textures, so that going back and forth
    // is instant; screenshots draw each scene about once and keep little.
    std::size_t screen = static_cast<std::size_t>(width_) * height_ * 4;
    sprites_.SetBudget(std::max<std::size_t>((async_ ? 6 : 2) * screen, 8u << 20));
    texts_.SetBudget(std::max<std::size_t>(screen, 4u << 20));
    sprites_.BeginFrame();
    texts_.BeginFrame();
    if (record_) record_->clear();

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Beside the frame (a window wider than the game) nothing of the scene shows: not the
    // next room over, nor what waits off stage to walk in.
    SDL_Rect clip{static_cast<int>(std::lround(frame_.x)), 0, static_cast<int>(std::lround(frame_.w)), height_};
    bool clipped = clip.w < width_;
    if (clipped) {
        Fill({0, 0, static_cast<float>(clip.x), static_cast<float>(height_)}, kBars);
        Fill({static_cast<float>(clip.x + clip.w), 0, static_cast<float>(width_ - clip.x - clip.w),
              static_cast<float>(height_)},
             kBars);
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    for (GameObject* o : rt.DrawOrder()) {
        if (auto* img = o->GetComponent<Image>(); img && img->enabled) DrawImage(*o, *img);
        if (auto* txt = o->GetComponent<Text>(); txt && txt->enabled) DrawText(*o, *txt);
    }
    DrawBanners(frame);
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
}

bool Painter::OnScreen(const SDL_FRect& r, float margin) const {
    return r.x + r.w >= frame_.x - margin && r.y + r.h >= -margin && r.x <= frame_.x + frame_.w + margin &&
           r.y <= height_ + margin;
}

SDL_FRect Painter::Snap(SDL_FRect r, int w, int h) const {
    return {std::round(r.x + (r.w - w) / 2), std::round(r.y + (r.h - h) / 2), static_cast<float>(w),
            static_cast<float>(h)};
}

void Painter::Put(SDL_Texture* t, SDL_FRect dst, SDL_Color mod, SDL_RendererFlip flip, const SDL_Rect* src) {
    SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t, mod.a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t, &blend);
    bool fading = blend == SDL_BLENDMODE_NONE && mod.a < 255;  // an opaque picture fading
    if (fading) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, t, src, &dst, 0, nullptr, flip);
    if (record_) record_->push_back({t, dst, mod, flip});
    if (fading) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
}

void Painter::Fill(const SDL_FRect& r, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

SDL_Texture* Painter::Checker() {
    if (checker_) return checker_;
    Uint32 px[64];
    for (int i = 0; i < 64; ++i) px[i] = ((i / 8 + i % 8) % 2) ? 0xffff00ffu : 0xff202020u;
    checker_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    if (checker_) {
        SDL_UpdateTexture(checker_, nullptr, px, 32);
        SDL_SetTextureBlendMode(checker_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(checker_, SDL_ScaleModeNearest);
    }
    return checker_;
}

void Painter::DrawImage(const GameObject& o, const Image& img) {
    const Color& c = img.color;
    SDL_Color mod{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    if (mod.a == 0) return;
    const Sprite* sp = img.sprite;
    Vec3 s = o.WorldScale();
    Vec2 size = o.size;
    if (size.x == 0 && size.y == 0) {
        if (!sp) return;
        size = sp->missing || sp->width <= 0 ? Vec2{100, 100} : Vec2{sp->width, sp->height};
    }
    float w = std::abs(size.x * s.x) * unit_, h = std::abs(size.y * s.y) * unit_;
    if (w < 0.5f || h < 0.5f) return;
    Vec3 p = Camera::main()->WorldToScreenPoint(o.WorldPosition());
    SDL_FRect r{p.x - w / 2, height_ - p.y - h / 2, w, h};
    bool extend = img.extendToScreenEdges;
    if (!sp) {
        if (extend) r = {r.x, 0, r.w, static_cast<float>(height_)};
        if (OnScreen(r, 0)) Fill(r, mod);
        return;
    }
    if (sp->missing || sprites_.Broken(*sp)) {
        if (OnScreen(r, 0)) Put(Checker(), r, {255, 255, 255, mod.a}, SDL_FLIP_NONE);
        return;
    }
    if (img.preserveAspect && sp->width > 0 && sp->height > 0) {
        float k = std::min(w / sp->width, h / sp->height);
        r = {p.x - sp->width * k / 2, height_ - p.y - sp->height * k / 2, sp->width * k, sp->height * k};
    }
    SDL_FRect reach = extend ? SDL_FRect{r.x, 0, r.w, static_cast<float>(height_)} : r;
    bool visible = OnScreen(reach, 0);
    // The window also readies the next room over, so that a scroll shows no gap.
    if (!visible && !(async_ && OnScreen(reach, frame_.w))) return;
    SDL_Texture* t = sprites_.Get(*sp, r.w, r.h, unit_);
    if (!visible) return;
    if (!t) {
        if (sprites_.Broken(*sp)) Put(Checker(), r, {255, 255, 255, mod.a}, SDL_FLIP_NONE);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (exact_ && std::abs(tw - r.w) < 1.5f && std::abs(th - r.h) < 1.5f) r = Snap(r, tw, th);
    int flip = (s.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.y < 0 ? SDL_FLIP_VERTICAL : 0);
    Put(t, r, mod, static_cast<SDL_RendererFlip>(flip));
    if (extend && tw > 0 && th > 0) {
        // The rows at the picture's edges, stretched to the screen's: sky above, road below.
        // Two pixels in: the outermost row of a picture rasterized at a fractional height is
        // only partly covered, and a scaled copy blends in its neighbour.
        int in = th > 6 ? 2 : 0;
        SDL_Rect topRow{0, in, tw, 1}, bottomRow{0, th - 1 - in, tw, 1};
        if (s.y < 0) std::swap(topRow, bottomRow);
        auto band = static_cast<SDL_RendererFlip>(flip & SDL_FLIP_HORIZONTAL);
        if (r.y > 0) Put(t, {r.x, 0, r.w, r.y + 1}, mod, band, &topRow);
        float bottom = r.y + r.h;
        if (bottom < height_) Put(t, {r.x, bottom - 1, r.w, height_ - bottom + 1}, mod, band, &bottomRow);
    }
}

std::optional<Painter::PlacedText> Painter::PlaceText(const GameObject& o, const Text& t) {
    if (t.text.empty()) return std::nullopt;
    Vec3 s = o.WorldScale();
    float sx = std::abs(s.x), sy = std::abs(s.y);
    float fontPx = t.fontSize * sy * unit_;
    if (fontPx < 1) return std::nullopt;
    int renderPx = static_cast<int>(std::lround(exact_ ? fontPx : t.fontSize * unit_ * Step(sy)));
    renderPx = std::max(1, renderPx);
    float rectW = std::abs(o.size.x) * sx * unit_, rectH = std::abs(o.size.y) * sy * unit_;
    auto wrapAt = [&](int px, float drawnPx) {
        return t.wrap && rectW > 0 ? std::max(1, static_cast<int>(rectW * px / drawnPx + 0.01f)) : 0;
    };
    // A caption keeps its lines and gives up size instead, down to what fits its box; only
    // a text that would lose more than 40 % that way, in a box that holds two lines, wraps.
    bool fit = t.bestFit && rectW > 0;
    bool wraps = !fit;
    const TextTextures::Block* b =
        texts_.Get(t.text, t.bold, renderPx, wraps ? wrapAt(renderPx, fontPx) : 0, Horizontal(t.alignment));
    if (!b) return std::nullopt;
    if (fit && b->width * (exact_ ? 1 : fontPx / renderPx) > rectW / 0.6f && rectH >= 2.6f * fontPx) {
        wraps = true;
        b = texts_.Get(t.text, t.bold, renderPx, wrapAt(renderPx, fontPx), Horizontal(t.alignment));
        if (!b) return std::nullopt;
    }
    float k = exact_ ? 1 : fontPx / renderPx;
    for (int tries = 0; fit && tries < 6; ++tries) {
        float over = std::max(b->width * k / rectW, wraps ? b->height * k / rectH : 0.0f);
        if (over <= 1.002f || renderPx <= 1) break;
        // Glyph widths are hinted, not quite proportional to the size: step down again if needed.
        int smaller = std::clamp(static_cast<int>(renderPx / over), 1, renderPx - 1);
        fontPx *= static_cast<float>(smaller) / renderPx;
        renderPx = smaller;
        const TextTextures::Block* next =
            texts_.Get(t.text, t.bold, renderPx, wraps ? wrapAt(renderPx, fontPx) : 0, Horizontal(t.alignment));
        if (!next) break;
        b = next;
        k = exact_ ? 1 : fontPx / renderPx;
    }
    float bw = b->width * k, bh = b->height * k;
    Vec3 p = Camera::main()->WorldToScreenPoint(o.WorldPosition());
    float cx = p.x, cy = height_ - p.y;
    float x = Horizontal(t.alignment) == TextTextures::HAlign::Left    ? cx - rectW / 2
              : Horizontal(t.alignment) == TextTextures::HAlign::Right ? cx + rectW / 2 - bw
                                                                       : cx - bw / 2;
    int v = Vertical(t.alignment);
    float y = v < 0 ? cy - rectH / 2 : v > 0 ? cy + rectH / 2 - bh : cy - bh / 2;
    if (exact_) {
        x = std::round(x);
        y = std::round(y);
    }
    return PlacedText{b->texture, {x, y, bw, bh}, renderPx};
}

void Painter::DrawText(const GameObject& o, const Text& t) {
    const Color& c = t.color;
    SDL_Color mod{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    if (mod.a == 0) return;
    auto placed = PlaceText(o, t);
    if (placed && OnScreen(placed->rect, 0)) Put(placed->texture, placed->rect, mod, SDL_FLIP_NONE);
}

void Painter::Label(const std::string& text, int pixelSize, const SDL_FRect& box, SDL_Color c, bool bold) {
    const TextTextures::Block* b =
        texts_.Get(text, bold, pixelSize, static_cast<int>(box.w), TextTextures::HAlign::Center);
    if (!b) return;
    SDL_FRect r{std::round(box.x + (box.w - b->width) / 2), std::round(box.y + (box.h - b->height) / 2),
                static_cast<float>(b->width), static_cast<float>(b->height)};
    Put(b->texture, r, c, SDL_FLIP_NONE);
}

void Painter::DrawBanners(const Rect& frame) {
    std::vector<Banner::Placed> banners = Banner::OnScreen(frame);
    if (banners.empty()) return;
    float dp = frame.w / 360.0f;
    const char* word = SystemLanguage::IsJapanese() ? "広告" : "Advertisement";
    for (const Banner::Placed& b : banners) {
        SDL_FRect r{b.rect.x, height_ - b.rect.y - b.rect.h, b.rect.w, b.rect.h};
        Fill(r, {226, 228, 233, 255});
        SDL_SetRenderDrawColor(renderer_, 150, 154, 164, 255);
        SDL_RenderDrawRectF(renderer_, &r);
        Label(word, std::max(8, static_cast<int>(14 * dp)), r, {110, 114, 124, 255});
    }
}
