#pragma once
// Draws what is loaded into an SDL renderer: every object in draw order with an image
// (sprite, plain colour, or a magenta checker for a missing sprite) and then its text,
// placed by the main camera, and the banner placeholders on top. The window and the
// screenshots use the same painter over different renderers.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/window/sprite_textures.h"
#include "platform/window/text_textures.h"

class GameObject;
class Image;
class Text;

class Painter {
public:
    // exactSizes: rasterize at the exact pixel size and blit unscaled (software renderer);
    // async: rasterize missing sprites on a worker thread (the window).
    Painter(SDL_Renderer* renderer, bool exactSizes, bool async);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // One frame at the runtime's screen size (which must be the renderer's output size):
    // the game's frame, bars beside it when the screen is wider, banners at its bottom.
    void Draw();

    // The game's frame on the last frame drawn, in pixels with SDL's top-left origin.
    const SDL_FRect& Frame() const { return frame_; }
    // Screen-space drawing for overlays, in pixels with SDL's top-left origin.
    void Fill(const SDL_FRect& r, SDL_Color c);
    void Label(const std::string& text, int pixelSize, const SDL_FRect& box, SDL_Color c, bool bold = false);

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

    // What the last frame copied, for the benchmark's bare loop.
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Color mod;
        SDL_RendererFlip flip;
    };
    void Record(std::vector<Copy>* out) { record_ = out; }

private:
    void DrawImage(const GameObject& o, const Image& img);
    void DrawText(const GameObject& o, const Text& t);
    void DrawBanners(const Rect& frame);
    void Put(SDL_Texture* t, SDL_FRect dst, SDL_Color mod, SDL_RendererFlip flip, const SDL_Rect* src = nullptr);
    SDL_FRect Snap(SDL_FRect r, int w, int h) const;
    bool OnScreen(const SDL_FRect& r, float margin) const;
    SDL_Texture* Checker();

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
};
