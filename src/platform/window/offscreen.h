#pragma once
// A software renderer drawing into a surface: screenshots, tests and benchmarks, no
// display needed. One is kept and reused while the size stays the same.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/window/painter.h"

class Offscreen {
public:
    // The target of this size (made on first use); null with a logged error on failure.
    static Offscreen* For(int width, int height);
    ~Offscreen();

    // Draws what is loaded now at this size (the runtime's screen size is set meanwhile);
    // `once`: nothing more is drawn before Trim (a screenshot), textures go as drawn.
    void Draw(bool once = false);
    // The drawn pixel at (x, y) from the top-left, as 0xAARRGGBB.
    Uint32 Pixel(int x, int y) const;
    bool SavePng(const std::string& file) const;

    Painter& painter() { return *painter_; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    Offscreen() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};
