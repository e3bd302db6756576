/*
 * Turns the scene's images, texts and banners into a flat list of draw commands, bottom first, and
 * renders that list. Collect rebuilds the list, callers may then append with Fill and Label, and
 * Submit finishes it: Resolve fetches sprite textures from the top down, Damage finds what changed
 * since the last drawn list, and Issue sends the rest to SDL. Exact mode draws textures at their
 * own size where it can and reuses prepared copies and unchanged areas; async mode keeps idle
 * textures and readies pictures just outside the frame. Scene positions have y up, commands have y
 * down.
 */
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
#include "platform/window/fonts.h"

namespace {
const SDL_Color kBars{18, 16, 20, 255};  // beside the game's frame in a wide window

// Out-of-range colours are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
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

// Forms and the checker are raw SDL textures, so they are destroyed by hand, and the renderer must
// still exist here; Offscreen resets its painter before destroying the renderer for that reason.
Painter::~Painter() {
    DropForms(true);
    if (checker_) SDL_DestroyTexture(checker_);
}

// Forced, so the whole picture is drawn whatever the last frame held.
void Painter::Draw(bool once) {
    Collect();
    Submit(true, once);
}

void Painter::Collect() {
    auto& rt = Runtime::Get();
    width_ = rt.screenWidth;
    height_ = rt.screenHeight;
    Camera* cam = Camera::main();
    // Pixels per world unit. The orthographic size is half the visible height: 1920 pixels at size
    // 9.6 give 100.
    unit_ = cam->orthographicSize > 0 ? height_ / (2 * cam->orthographicSize) : 1;
    Rect frame = cam->FrameOnScreen();
    frame_ = {frame.x, height_ - frame.y - frame.h, frame.w, frame.h};
    // The window keeps a few screens' worth of idle textures, so that going back and forth
    // is instant; screenshots draw each scene about once and keep none (what the next one
    // shares comes back from the disk cache at memory speed).
    std::size_t screen = static_cast<std::size_t>(width_) * height_ * 4;
    // In bytes, at four per pixel: a 1080x1920 window makes `screen` 8,294,400, so sprites may
    // keep about 50 MB and texts about 8 MB. The floors of 8 and 4 MiB matter for small windows.
    sprites_.SetBudget(async_ ? std::max<std::size_t>(6 * screen, 8u << 20) : 0);
    texts_.SetBudget(async_ ? std::max<std::size_t>(screen, 4u << 20) : 0);
    sprites_.BeginFrame();
    texts_.BeginFrame();
    cmds_.clear();
    // Beside the frame (a window wider than the game) nothing of the scene shows: not the
    // next room over, nor what waits off stage to walk in.
    SDL_Rect clip{static_cast<int>(std::lround(frame_.x)), 0, static_cast<int>(std::lround(frame_.w)), height_};
    // Besides the bars, this turns off partial redraws and the skipping of covered commands, since
    // a picture cut by the clip does not cover what its rectangle says.
    clipped_ = clip.w < width_;
    if (async_ && Fonts::Searching()) {
        // A first start: the sprites are asked for before a text waits for the typeface,
        // so that they rasterize meanwhile, and what is done by then shows in this frame.
        bool texts = false;
        for (GameObject* o : rt.DrawOrder()) {
            if (auto* img = o->GetComponent<Image>(); img && img->enabled) DrawImage(*o, *img);
            if (auto* txt = o->GetComponent<Text>(); txt && txt->enabled && !txt->text.empty()) texts = true;
        }
        // Run for its requests to the sprite cache alone; the commands are thrown away and
        // gathered again below, this time with texts.
        Resolve();
        cmds_.clear();
        if (texts) {
            Fonts::Wait();
            sprites_.Refresh();
        }
    }
    // The bars go in ahead of the Clip command, or they would be clipped away themselves.
    if (clipped_) {
        Fill({0, 0, static_cast<float>(clip.x), static_cast<float>(height_)}, kBars);
        Fill({static_cast<float>(clip.x + clip.w), 0, static_cast<float>(width_ - clip.x - clip.w),
              static_cast<float>(height_)},
             kBars);
        cmds_.push_back({Kind::Clip, nullptr, {float(clip.x), 0, float(clip.w), float(height_)}, {}, SDL_FLIP_NONE, nullptr});
    }
    for (GameObject* o : rt.DrawOrder()) {
        if (auto* img = o->GetComponent<Image>(); img && img->enabled) DrawImage(*o, *img);
        if (auto* txt = o->GetComponent<Text>(); txt && txt->enabled) DrawText(*o, *txt);
    }
    // Last in the list but still inside the clip, so banners lie over the scene and stay within
    // the game's frame.
    DrawBanners(frame);
    // An empty rectangle lifts the clip, so what is appended after Collect, such as an advert's
    // background, can fill the whole window.
    if (clipped_) cmds_.push_back({Kind::Clip, nullptr, {0, 0, 0, 0}, {}, SDL_FLIP_NONE, nullptr});
}

namespace {
// Truncates, so x 10.7 and width 20.9 become 10 and 20. The cover test, the damage area and the
// form sizes all rely on this same rounding to match the pixels really touched.
SDL_Rect PixelRect(const SDL_FRect& r) {  // as SDL's software renderer rounds a rectangle
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}
bool Covers(const SDL_Rect& r, const SDL_Rect& area) {
    return r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w && r.y + r.h >= area.y + area.h;
}
// SDL_Color has no comparison of its own; packed, opaque white is 0xffffffff, the modulation that
// changes nothing.
Uint32 Pack(SDL_Color c) { return Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

std::size_t Painter::FormHash::operator()(const FormKey& k) const {
    std::size_t h = std::hash<const void*>()(k.base);
    for (std::size_t v : {std::size_t(k.w), std::size_t(k.h), std::size_t(k.flip), std::size_t(k.mod)})
        h = h * 1000003u ^ v;
    return h;
}

// Compares the new list with the last one drawn, command by command. False means the two cannot be
// matched and everything must be drawn; `area` is then left as the caller set it. True with an
// empty area means the picture on the target still holds.
bool Painter::Damage(SDL_Rect& area) const {
    if (!exact_ || !drawn_ || clipped_ || last_.size() != cmds_.size() || lastWidth_ != width_ || lastHeight_ != height_)
        return false;
    SDL_Rect box{0, 0, 0, 0};
    bool any = false;
    auto add = [&](const SDL_FRect& f) {
        SDL_Rect r = PixelRect(f);
        r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};  // a scaled copy may touch the next pixel
        if (!any) box = r;
        else SDL_UnionRect(&box, &r, &box);
        any = true;
    };
    for (std::size_t i = 0; i < cmds_.size(); ++i) {
        const Cmd &a = cmds_[i], &b = last_[i];
        // The two edge bands of an extended picture share texture and flip, and differ only in the
        // row they take, hence the look at src.y.
        if (a.kind != b.kind || a.texture != b.texture || a.flip != b.flip || a.src.y != b.src.y) return false;
        if (Same(a.dst, b.dst) && Pack(a.mod) == Pack(b.mod)) continue;
        // Both places count: the old one has to be repainted to remove the picture, the new one to
        // show it.
        add(a.dst);
        add(b.dst);
    }
    SDL_Rect screen{0, 0, width_, height_};
    // A change wholly off screen also ends as an empty area, so it costs no drawing.
    if (!any || !SDL_IntersectRect(&box, &screen, &area)) area = {0, 0, 0, 0};
    return true;
}

// The software renderer stretches, mirrors and modulates on every copy, far slower than
// a plain one: a form that held for two frames in a row is made once and copied as it is.
const Painter::Form* Painter::FormFor(const Cmd& c) {
    // Commands with a source rectangle, which are the edge bands, stay with Issue, as a form is
    // made from the whole texture.
    if (!exact_ || c.kind != Kind::Copy || c.texture == checker_ || c.src.w > 0) return nullptr;
    SDL_Rect px = PixelRect(c.dst);
    int tw = 0, th = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
    // The texture already has the size, direction and colour wanted, so a form would only be a
    // second copy of it.
    bool plain = px.w == tw && px.h == th && c.flip == SDL_FLIP_NONE && Pack(c.mod) == 0xffffffffu;
    if (plain || px.w <= 0 || px.h <= 0) return nullptr;
    FormKey key{c.texture, px.w, px.h, c.flip, Pack(c.mod)};
    Form& f = forms_[key];
    // The entry made by forms_[key] records the first sighting without a texture. A key seen in
    // draw 7 and again in draw 8 gets its form in draw 8; a size that changes each frame does not
    // get one.
    bool settled = f.lastSeen == draws_ - 1 || f.texture;
    f.lastSeen = draws_;
    if (f.texture) return &f;
    if (!settled) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, px.w, px.h);
    if (!t) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // Kept to be put back below, because Opaque and Issue read the texture's mode to tell whether
    // it is see-through. Blending onto the cleared form would multiply the colours by alpha here
    // and once more when the form is drawn, darkening soft edges.
    SDL_GetTextureBlendMode(c.texture, &blend);
    // The renderer may already be drawing into a target of its caller's, so that one is restored
    // rather than the default.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);  // the pixels as they are, modulated
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    SDL_RenderCopyEx(renderer_, c.texture, nullptr, nullptr, 0, nullptr, c.flip);
    SDL_SetTextureBlendMode(c.texture, blend);
    SDL_SetRenderTarget(renderer_, target);
    // The modulation is baked into the form, so its alpha decides here, together with the source's
    // blend mode, whether the form can hide what lies under it.
    f.opaque = blend == SDL_BLENDMODE_NONE && c.mod.a == 255;
    SDL_SetTextureBlendMode(t, f.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    f.texture = t;
    // Four bytes a pixel, so a 200x100 form adds 80,000; DropForms takes the same amount off again
    // from the texture's queried size.
    formBytes_ += static_cast<std::size_t>(px.w) * px.h * 4;
    return &f;
}

// With `all` false this is called at every 60th draw: at draw 120, forms last seen before draw 60
// go, along with entries that never got a texture. With `all` true it empties the map, which is
// needed whenever a source texture may be gone, since the keys hold texture addresses.
void Painter::DropForms(bool all) {
    for (auto it = forms_.begin(); it != forms_.end();) {
        // A form not drawn in the last 60 frames drawn goes (one made for a moment of a tween).
        if (all || it->second.lastSeen < draws_ - 60) {
            if (it->second.texture) {
                int w = 0, h = 0;
                SDL_QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
                formBytes_ -= static_cast<std::size_t>(w) * h * 4;
                SDL_DestroyTexture(it->second.texture);
            }
            it = forms_.erase(it);
        } else {
            ++it;
        }
    }
}

// Whether the command hides everything under its rectangle. The texture's blend mode is the
// evidence, not its pixels, so a texture set to blend counts as see-through even if it is solid.
// Outlines, clips and unresolved sprites do not count.
bool Painter::Opaque(const Cmd& c, const Form* form) const {
    if (c.kind == Kind::Fill) return c.mod.a == 255;
    if (c.kind != Kind::Copy) return false;
    if (form) return form->opaque;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(c.texture, &blend);
    return blend == SDL_BLENDMODE_NONE && c.mod.a == 255;
}

void Painter::Issue(const Cmd& c, const Form* form) {
    switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer_, c.mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.mod.r, c.mod.g, c.mod.b, c.mod.a);
            SDL_RenderFillRectF(renderer_, &c.dst);
            return;
        case Kind::Outline:
            SDL_SetRenderDrawBlendMode(renderer_, c.mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.mod.r, c.mod.g, c.mod.b, c.mod.a);
            SDL_RenderDrawRectF(renderer_, &c.dst);
            return;
        case Kind::Clip: {
            // Zero width is the list's sign for no clip.
            SDL_Rect r = PixelRect(c.dst);
            SDL_RenderSetClipRect(renderer_, r.w > 0 ? &r : nullptr);
            return;
        }
        case Kind::Copy: break;
        default: return;
    }
    // The target rectangle has the form's own size and the modulation is already in its pixels, so
    // SDL makes a plain copy.
    if (form) {
        SDL_Rect px = PixelRect(c.dst);
        SDL_RenderCopy(renderer_, form->texture, nullptr, &px);
        return;
    }
    SDL_Texture* t = c.texture;
    // Set for each copy, because SDL keeps these values on the texture and several commands may
    // share one texture with different colours.
    SDL_SetTextureColorMod(t, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(t, c.mod.a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t, &blend);
    bool fading = blend == SDL_BLENDMODE_NONE && c.mod.a < 255;  // an opaque picture fading
    // Without blending SDL would ignore the alpha: a picture at alpha 128 would show at full
    // strength. The mode is put back after the copy so that Opaque can still recognise the
    // texture.
    if (fading) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, t, c.src.w > 0 ? &c.src : nullptr, &c.dst, 0, nullptr, c.flip);
    if (fading) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
}

// Draws the gathered list and returns whether the target was touched. `force` rules out a partial
// or skipped draw. `once` lets each sprite texture go after its last copy, which suits a picture
// that will not be drawn again soon.
bool Painter::Submit(bool force, bool once) {
    Resolve();
    // Taken after Resolve, so covered commands are absent from the record. Fills are told apart by
    // their null texture.
    if (record_) {
        record_->clear();
        for (const Cmd& c : cmds_)
            if (c.kind == Kind::Copy || c.kind == Kind::Fill)
                record_->push_back({c.kind == Kind::Copy ? c.texture : nullptr, c.dst, c.mod, c.flip});
    }
    // A texture that went may have left its address to another: nothing can be trusted.
    std::uint64_t destroyed = sprites_.Destroyed() + texts_.Destroyed();
    if (destroyed != lastDestroyed_) {
        DropForms(true);
        force = true;
        lastDestroyed_ = destroyed;
    }
    SDL_Rect area{0, 0, width_, height_};
    // With `force` set Damage is not asked at all, and `area` stays the full screen.
    bool partial = !force && Damage(area);
    bool drawn = !(partial && area.w <= 0);
    if (drawn) {
        ++draws_;
        // Old forms go before the pointers to forms are gathered below; erasing later could leave
        // one of them dangling.
        if (draws_ % 60 == 0) DropForms(false);
        std::vector<const Form*> forms(cmds_.size(), nullptr);
        // Forms are made before any drawing, since making one switches the render target and
        // changes the draw colour and blend mode.
        for (std::size_t i = 0; i < cmds_.size(); ++i) forms[i] = FormFor(cmds_[i]);
        // Nothing under the topmost opaque picture or fill that covers the area.
        std::size_t first = 0;
        bool covered = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Searches from the top down. If command 5 of 12 is the first such cover found, drawing
        // starts at 5 and neither 0 to 4 nor the black background is needed.
        for (std::size_t i = cmds_.size(); !clipped_ && i-- > 0;)
            if (Opaque(cmds_[i], forms[i]) && Covers(PixelRect(cmds_[i].dst), area)) {
                first = i;
                covered = true;
                break;
            }
        // A texture used by commands 3 and 9 must survive until 9 is issued, so the index of its
        // last copy is noted before drawing begins.
        std::unordered_map<SDL_Texture*, std::size_t> lastCopy;
        if (once)
            for (std::size_t i = first; i < cmds_.size(); ++i)
                if (cmds_[i].kind == Kind::Copy) lastCopy[cmds_[i].texture] = i;
        if (partial) SDL_RenderSetClipRect(renderer_, &area);
        if (!covered) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            // SDL_RenderClear ignores the clip rectangle and would wipe the unchanged part too, so
            // a partial draw fills just its area.
            if (partial)
                SDL_RenderFillRect(renderer_, &area);
            else
                SDL_RenderClear(renderer_);
        }
        for (std::size_t i = first; i < cmds_.size(); ++i) {
            if (partial && cmds_[i].kind != Kind::Clip) {
                SDL_Rect r = PixelRect(cmds_[i].dst);
                // The same one-pixel margin as in Damage, so a neighbour whose scaled edge reaches
                // into the cleared area is drawn again.
                r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
                if (!SDL_HasIntersection(&r, &area)) continue;
            }
            Issue(cmds_[i], forms[i]);
            if (once && cmds_[i].kind == Kind::Copy && lastCopy[cmds_[i].texture] == i)
                sprites_.Release(cmds_[i].texture);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Updated only when something was drawn, so last_ describes what is on the target; after a
        // skipped frame the next comparison is still with that picture.
        last_ = cmds_;
        lastWidth_ = width_;
        lastHeight_ = height_;
        drawn_ = true;
    }
    sprites_.EndFrame();
    texts_.EndFrame();
    // Ending the frame can destroy textures as well. The forms made from them go, and last_ may
    // now hold dead addresses, which Damage must not match against new textures.
    if (sprites_.Destroyed() + texts_.Destroyed() != lastDestroyed_) {
        DropForms(true);
        lastDestroyed_ = sprites_.Destroyed() + texts_.Destroyed();
        drawn_ = false;  // the next frame is drawn whole
    }
    return drawn;
}

// Gives back every cached texture but the checker. The destroyed count is read again so that the
// next Submit does not take this for a new loss, and drawn_ is cleared because last_ still names
// the textures just freed.
void Painter::Trim() {
    DropForms(true);
    sprites_.Clear();
    texts_.Clear();
    lastDestroyed_ = sprites_.Destroyed() + texts_.Destroyed();
    drawn_ = false;
}

// A picture that only touches the frame's edge shows nothing of itself (the next room
// over, laid edge to edge): it is not on screen.
bool Painter::OnScreen(const SDL_FRect& r, float margin) const {
    // Sideways the limit is the game's frame, up and down the full height. With a frame from 0 to
    // 1000, a picture at x 1000 is off screen at margin 0, but within reach at margin 1000, which
    // is how DrawImage finds the next room.
    return r.x + r.w > frame_.x - margin && r.y + r.h > -margin && r.x < frame_.x + frame_.w + margin &&
           r.y < height_ + margin;
}

SDL_FRect Painter::Snap(SDL_FRect r, int w, int h) const {
    return {std::round(r.x + (r.w - w) / 2), std::round(r.y + (r.h - h) / 2), static_cast<float>(w),
            static_cast<float>(h)};
}

// A null `src` is stored as an empty rectangle, and a source width of 0 is read later as the whole
// texture.
void Painter::Put(SDL_Texture* t, SDL_FRect dst, SDL_Color mod, SDL_RendererFlip flip, const SDL_Rect* src) {
    cmds_.push_back({Kind::Copy, t, dst, mod, flip, nullptr, src ? *src : SDL_Rect{0, 0, 0, 0}});
}

void Painter::Fill(const SDL_FRect& r, SDL_Color c) { cmds_.push_back({Kind::Fill, nullptr, r, c, SDL_FLIP_NONE, nullptr}); }

// Made on first use and kept until the painter goes. The 8x8 cells alternate dark grey and
// magenta; 32 is the row length in bytes, eight pixels of four, and nearest scaling keeps the
// squares sharp.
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
    // A zero size means the sprite's own size. A missing sprite has none to offer, so it gets
    // 100x100 and its checker can still be seen.
    if (size.x == 0 && size.y == 0) {
        if (!sp) return;
        size = sp->missing || sp->width <= 0 ? Vec2{100, 100} : Vec2{sp->width, sp->height};
    }
    // The sign of the scale is dropped here and returns below as a flip.
    float w = std::abs(size.x * s.x) * unit_, h = std::abs(size.y * s.y) * unit_;
    if (w < 0.5f || h < 0.5f) return;
    Vec3 p = Camera::main()->WorldToScreenPoint(o.WorldPosition());
    // The position is the picture's centre: at height 1000, p.y 900 and h 50 the top edge is 1000
    // - 900 - 25 = 75.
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
        // The smaller ratio fits the whole picture inside the box: a 50x50 sprite in 200x100 gets
        // k = min(4, 2) = 2 and is drawn 100x100, centred.
        float k = std::min(w / sp->width, h / sp->height);
        r = {p.x - sp->width * k / 2, height_ - p.y - sp->height * k / 2, sp->width * k, sp->height * k};
    }
    // An extended picture fills the full height through its bands, so it can be visible while its
    // own rectangle is above or below the screen.
    SDL_FRect reach = extend ? SDL_FRect{r.x, 0, r.w, static_cast<float>(height_)} : r;
    bool visible = OnScreen(reach, 0);
    // The window also readies the next room over, so that a scroll shows no gap.
    if (!visible && !(async_ && OnScreen(reach, frame_.w))) return;
    int flip = (s.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (visible && !extend) {
        // Its texture is fetched once the frame is gathered, and only when nothing opaque
        // covers the whole screen above it.
        cmds_.push_back({Kind::Sprite, nullptr, r, mod, static_cast<SDL_RendererFlip>(flip), sp});
        return;
    }
    // Reached by extended pictures, whose bands need the texture's size now, and by pictures
    // beyond the frame, for which the request itself is the purpose.
    SDL_Texture* t = sprites_.Get(*sp, r.w, r.h, unit_);
    if (!visible) return;
    if (!t) {
        if (sprites_.Broken(*sp)) Put(Checker(), r, {255, 255, 255, mod.a}, SDL_FLIP_NONE);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (exact_ && std::abs(tw - r.w) < 1.5f && std::abs(th - r.h) < 1.5f) r = Snap(r, tw, th);
    Put(t, r, mod, static_cast<SDL_RendererFlip>(flip));
    if (extend && tw > 0 && th > 0) {
        // The rows at the picture's edges, stretched to the screen's: sky above, road below.
        // Two pixels in: the outermost row of a picture rasterized at a fractional height is
        // only partly covered, and a scaled copy blends in its neighbour.
        int in = th > 6 ? 2 : 0;
        // For a texture 100 rows high these are rows 2 and 97.
        SDL_Rect topRow{0, in, tw, 1}, bottomRow{0, th - 1 - in, tw, 1};
        // Mirrored upside down, the picture shows its last row at the top. The rows are swapped
        // for that, and the bands keep just the horizontal flip.
        if (s.y < 0) std::swap(topRow, bottomRow);
        auto band = static_cast<SDL_RendererFlip>(flip & SDL_FLIP_HORIZONTAL);
        // Each band overlaps the picture by one pixel so that rounding leaves no gap: with r.y at
        // 50 the upper band is 51 high.
        if (r.y > 0) Put(t, {r.x, 0, r.w, r.y + 1}, mod, band, &topRow);
        float bottom = r.y + r.h;
        if (bottom < height_) Put(t, {r.x, bottom - 1, r.w, height_ - bottom + 1}, mod, band, &bottomRow);
    }
}

// Works from the top command down. Once an opaque one covers the screen, the rest are dropped
// before their textures are asked for, so hidden sprites cost no rasterizing. A sprite whose
// texture is not ready is dropped without counting as a cover, and what lies beneath it still
// shows.
void Painter::Resolve() {
    SDL_Rect screen{0, 0, width_, height_};
    bool covered = false;
    for (std::size_t i = cmds_.size(); i-- > 0;) {
        Cmd& c = cmds_[i];
        if (covered) {
            c.kind = Kind::None;
            continue;
        }
        if (c.kind == Kind::Sprite) {
            SDL_Texture* t = sprites_.Get(*c.sprite, c.dst.w, c.dst.h, unit_);
            if (!t) {
                if (sprites_.Broken(*c.sprite))
                    c = {Kind::Copy, Checker(), c.dst, {255, 255, 255, c.mod.a}, SDL_FLIP_NONE, nullptr};
                else
                    c.kind = Kind::None;
                continue;
            }
            int tw = 0, th = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
            if (exact_ && std::abs(tw - c.dst.w) < 1.5f && std::abs(th - c.dst.h) < 1.5f) c.dst = Snap(c.dst, tw, th);
            c.kind = Kind::Copy;
            c.texture = t;
        }
        // Tested after the sprite has become a Copy and been snapped, because both its opacity and
        // its final rectangle matter. One that truncates to 1079 pixels wide does not cover a
        // 1080-pixel screen.
        if (!clipped_ && Opaque(c, nullptr) && Covers(PixelRect(c.dst), screen)) covered = true;
    }
    std::erase_if(cmds_, [](const Cmd& c) { return c.kind == Kind::None; });
}

// Finds the texture, the rectangle and the font size for a text, or nothing when it is empty,
// under one pixel high or cannot be rendered.
std::optional<Painter::PlacedText> Painter::PlaceText(const GameObject& o, const Text& t) {
    if (t.text.empty()) return std::nullopt;
    Vec3 s = o.WorldScale();
    float sx = std::abs(s.x), sy = std::abs(s.y);
    float fontPx = t.fontSize * sy * unit_;
    if (fontPx < 1) return std::nullopt;
    // Exact mode renders at the real size. The window renders at the next scale step and shrinks
    // the result: size 40 at scale 1.05 should be 42 pixels, is rendered at 44 (40 x 1.09) and is
    // drawn at 42/44.
    int renderPx = static_cast<int>(std::lround(exact_ ? fontPx : t.fontSize * unit_ * Step(sy)));
    renderPx = std::max(1, renderPx);
    float rectW = std::abs(o.size.x) * sx * unit_, rectH = std::abs(o.size.y) * sy * unit_;
    // Converts the box width to the rendered size, so lines break as they will look: a 210-pixel
    // box with 44 rendered for 42 drawn wraps at 220. The 0.01 keeps a float just under a whole
    // number from losing a pixel.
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
    // With a 300-pixel box and a 40-pixel font, a caption wraps when it is wider than 500 and the
    // box is at least 104 high.
    if (fit && b->width * (exact_ ? 1 : fontPx / renderPx) > rectW / 0.6f && rectH >= 2.6f * fontPx) {
        wraps = true;
        b = texts_.Get(t.text, t.bold, renderPx, wrapAt(renderPx, fontPx), Horizontal(t.alignment));
        if (!b) return std::nullopt;
    }
    float k = exact_ ? 1 : fontPx / renderPx;
    for (int tries = 0; fit && tries < 6; ++tries) {
        // Height counts only for wrapped captions; a single line is fitted by width alone.
        float over = std::max(b->width * k / rectW, wraps ? b->height * k / rectH : 0.0f);
        if (over <= 1.002f || renderPx <= 1) break;
        // Glyph widths are hinted, not quite proportional to the size: step down again if needed.
        int smaller = std::clamp(static_cast<int>(renderPx / over), 1, renderPx - 1);
        // Scaled by the same ratio, so k and the wrap width stay right for the smaller font.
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
    // Left and right alignments hold to the edges of the text's box; otherwise the block is
    // centred on the position, whatever the box measures.
    float x = Horizontal(t.alignment) == TextTextures::HAlign::Left    ? cx - rectW / 2
              : Horizontal(t.alignment) == TextTextures::HAlign::Right ? cx + rectW / 2 - bw
                                                                       : cx - bw / 2;
    int v = Vertical(t.alignment);
    float y = v < 0 ? cy - rectH / 2 : v > 0 ? cy + rectH / 2 - bh : cy - bh / 2;
    // Whole pixels, so that the texture, drawn at its own size, is not resampled and blurred.
    if (exact_) {
        x = std::round(x);
        y = std::round(y);
    }
    return PlacedText{b->texture, {x, y, bw, bh}, renderPx};
}

// The colour is applied as modulation and is not part of the request to the text cache, so a
// colour fade needs no new rendering.
void Painter::DrawText(const GameObject& o, const Text& t) {
    const Color& c = t.color;
    SDL_Color mod{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    if (mod.a == 0) return;
    auto placed = PlaceText(o, t);
    if (placed && OnScreen(placed->rect, 0)) Put(placed->texture, placed->rect, mod, SDL_FLIP_NONE);
}

// For text already sized in window pixels, so no scale step applies. It wraps at the box width and
// is centred both ways; a block taller than the box spills out equally above and below.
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
    // The frame counts as 360 units wide: at 1080 pixels dp is 3, and the label below is 42 pixels
    // high.
    float dp = frame.w / 360.0f;
    const char* word = SystemLanguage::IsJapanese() ? "広告" : "Advertisement";
    for (const Banner::Placed& b : banners) {
        SDL_FRect r{b.rect.x, height_ - b.rect.y - b.rect.h, b.rect.w, b.rect.h};
        Fill(r, {226, 228, 233, 255});
        // Added after the fill, which would otherwise paint over the border.
        cmds_.push_back({Kind::Outline, nullptr, r, {150, 154, 164, 255}, SDL_FLIP_NONE, nullptr});
        Label(word, std::max(8, static_cast<int>(14 * dp)), r, {110, 114, 124, 255});
    }
}
