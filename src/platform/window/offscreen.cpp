#include "platform/window/offscreen.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/window/fonts.h"

namespace {
Offscreen* current = nullptr;  // kept for the run; reachable, so not a leak
}

Offscreen* Offscreen::For(int width, int height) {
    if (current && current->surface_->w == width && current->surface_->h == height) return current;
    delete current;
    current = nullptr;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error("a screenshot must be 1 to 8192 pixels wide and high, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    Fonts::Prefetch();
    auto* o = new Offscreen;
    o->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (o->surface_) o->renderer_ = SDL_CreateSoftwareRenderer(o->surface_);
    if (!o->renderer_) {
        Log::Error(std::string("cannot draw offscreen: ") + SDL_GetError());
        delete o;
        Fonts::Settle();
        return nullptr;
    }
    o->painter_ = std::make_unique<Painter>(o->renderer_, true, false);
    current = o;
    return o;
}

Offscreen::~Offscreen() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Draw() {
    auto& rt = Runtime::Get();
    int w = rt.screenWidth, h = rt.screenHeight;
    rt.screenWidth = surface_->w;
    rt.screenHeight = surface_->h;
    rt.NoteScreenSize();  // the camera fits the picture's shape, then the screen's again
    painter_->Draw();
    SDL_RenderFlush(renderer_);
    rt.screenWidth = w;
    rt.screenHeight = h;
    rt.NoteScreenSize();
}

Uint32 Offscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
}

bool Offscreen::SavePng(const std::string& file) const {
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        Log::Error("cannot save the screenshot " + file + ": " + IMG_GetError());
        return false;
    }
    return true;
}

namespace Render {
bool SaveShot(const std::string& file, int width, int height) {
    Offscreen* o = Offscreen::For(width, height);
    if (!o) return false;
    o->Draw();
    return o->SavePng(file);
}
}  // namespace Render
