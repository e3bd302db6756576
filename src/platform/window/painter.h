#pragma once
// Draws what is loaded into an SDL renderer: every object in draw order with an image
// (sprite, plain colour, or a magenta checker for a missing sprite) and then its text,
// placed by the main camera, and the banner placeholders on top. The window and the
// screenshots use the same painter over different renderers.
#include <SDL.h>

#include <string>
#include <vector>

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

    // One frame at the runtime's screen size (which must be the renderer's output size).
    void Draw();

    // Screen-space drawing for overlays, in pixels with SDL's top-left origin.
    void Fill(const SDL_FRect& r, SDL_Color c);
    void Label(const std::string& text, int pixelSize, const SDL_FRect& box, SDL_Color c, bool bold = false);

    // Whether the last frame showed every sprite (none left out while it is rasterized).
    bool Complete() const { return sprites_.Complete(); }

    SpriteTextures& Sprites() { return sprites_; }
    TextTextures& Texts() { return texts_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    // What the last frame drew, for the benchmark's bare loop: a copy, or a fill when
    // there is no texture.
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
    void DrawBanners();
    void Put(SDL_Texture* t, SDL_FRect dst, SDL_Color mod, SDL_RendererFlip flip);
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
};
