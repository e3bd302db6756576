#pragma once
// Draws what is loaded into an SDL renderer: every object in draw order with an image
// (sprite, plain colour, or a magenta checker for a missing sprite) and then its text,
// placed by the main camera, and the banner placeholders on top. The window and the
// screenshots use the same painter over different renderers.
//
// A frame is first gathered as a list of copies and fills, then drawn: nothing below the
// topmost opaque picture that covers the screen (or the changed area), opaque fills
// without blending, and on the software renderer sprites and texts in their drawn form
// (stretched, mirrored, tinted once while that form holds).
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/window/sprite_textures.h"
#include "platform/window/text_textures.h"

class GameObject;
class Image;
struct Sprite;
class Text;

class Painter {
public:
    // exactSizes: rasterize at the exact pixel size and blit unscaled (software renderer,
    // whose target keeps its pixels between frames); async: rasterize missing sprites on
    // a worker thread (the window).
    Painter(SDL_Renderer* renderer, bool exactSizes, bool async);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // One whole frame at the runtime's screen size (which must be the renderer's output
    // size): the game's frame, bars beside it when the screen is wider, banners at its
    // bottom. Collect, then Submit(true, once).
    void Draw(bool once = false);
    // Gathers what the loaded scenes show; overlays add theirs with Fill and Label after.
    void Collect();
    // Draws what was collected. Unless forced, a frame that shows what the last one showed
    // draws nothing and returns false; on the software renderer only what changed is
    // drawn again. A frame drawn `once` (a screenshot) lets each sprite's texture go as
    // soon as its last copy is drawn, so that the scene's pictures are not all held at once.
    bool Submit(bool force, bool once = false);

    // The game's frame on the last frame drawn, in pixels with SDL's top-left origin.
    const SDL_FRect& Frame() const { return frame_; }
    // Screen-space drawing for overlays, in pixels with SDL's top-left origin.
    void Fill(const SDL_FRect& r, SDL_Color c);
    void Label(const std::string& text, int pixelSize, const SDL_FRect& box, SDL_Color c, bool bold = false);

    // Whether the last frame showed every sprite (none left out while it is rasterized).
    bool Complete() const { return sprites_.Complete(); }

    // Frees every texture: a screenshot is taken, the next one is of another scene.
    void Trim();

    // Where a text lands on the last frame's screen: its block, in pixels with SDL's
    // top-left origin, at the pixel size it is rendered at (after a caption's fit).
    struct PlacedText {
        SDL_Texture* texture;
        SDL_FRect rect;
        int pixelSize;
    };
    std::optional<PlacedText> PlaceText(const GameObject& o, const Text& t);

    SpriteTextures& Sprites() { return sprites_; }
    TextTextures& Texts() { return texts_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    // What the last frame was asked to draw, for the benchmark's bare loop: a copy, or a
    // fill when there is no texture.
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Color mod;
        SDL_RendererFlip flip;
    };
    void Record(std::vector<Copy>* out) { record_ = out; }

private:
    // Sprite: its texture not fetched yet; Clip: what follows is clipped to dst (or not,
    // when dst is empty).
    enum class Kind { Copy, Fill, Outline, Sprite, Clip, None };
    struct Cmd {
        Kind kind;
        SDL_Texture* texture;  // Copy
        SDL_FRect dst;
        SDL_Color mod;
        SDL_RendererFlip flip;
        const Sprite* sprite;  // Sprite
        SDL_Rect src{0, 0, 0, 0};  // Copy: part of the texture (w 0: all of it)
    };
    // A sprite or text as it is drawn (size, mirror, tint, alpha) made once into a texture
    // of its own, so that the software renderer copies it unscaled and unmodulated.
    struct FormKey {
        SDL_Texture* base;
        int w, h;
        int flip;
        Uint32 mod;
        bool operator==(const FormKey&) const = default;
    };
    struct FormHash {
        std::size_t operator()(const FormKey& k) const;
    };
    struct Form {
        SDL_Texture* texture = nullptr;
        long lastSeen = 0;
        bool opaque = false;
    };

    void DrawImage(const GameObject& o, const Image& img);
    void DrawText(const GameObject& o, const Text& t);
    void DrawBanners(const Rect& frame);
    void Put(SDL_Texture* t, SDL_FRect dst, SDL_Color mod, SDL_RendererFlip flip, const SDL_Rect* src = nullptr);
    SDL_FRect Snap(SDL_FRect r, int w, int h) const;
    bool OnScreen(const SDL_FRect& r, float margin) const;
    SDL_Texture* Checker();
    // Fetches the textures of the gathered sprites, top first, none under an opaque
    // picture that covers the screen.
    void Resolve();
    // The changed area against the last frame drawn; false when everything must be drawn.
    bool Damage(SDL_Rect& area) const;
    const Form* FormFor(const Cmd& c);
    void Issue(const Cmd& c, const Form* form);
    bool Opaque(const Cmd& c, const Form* form) const;
    void DropForms(bool all);

    SDL_Renderer* renderer_;
    bool exact_;
    bool async_;
    SpriteTextures sprites_;
    TextTextures texts_;
    SDL_Texture* checker_ = nullptr;
    std::vector<Copy>* record_ = nullptr;
    int width_ = 0, height_ = 0;
    float unit_ = 1;  // pixels per design unit
    SDL_FRect frame_{};  // the game's frame on screen, top-left origin
    bool clipped_ = false;  // the frame is narrower than the screen: bars beside it
    std::vector<Cmd> cmds_, last_;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::uint64_t lastDestroyed_ = 0;
    bool drawn_ = false;
    std::unordered_map<FormKey, Form, FormHash> forms_;
    std::size_t formBytes_ = 0;
    long draws_ = 0;  // frames drawn
};
