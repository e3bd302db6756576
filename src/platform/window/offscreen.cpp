#include "platform/window/offscreen.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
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

void Offscreen::Draw(bool once) {
    auto& rt = Runtime::Get();
    int w = rt.screenWidth, h = rt.screenHeight;
    rt.screenWidth = surface_->w;
    rt.screenHeight = surface_->h;
    rt.NoteScreenSize();  // the camera fits the picture's shape, then the screen's again
    painter_->Draw(once);
    SDL_RenderFlush(renderer_);
    rt.screenWidth = w;
    rt.screenHeight = h;
    rt.NoteScreenSize();
}

Uint32 Offscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
}

// Our own PNG writer: rows go straight from the surface to libpng (no copy of the
// frame), as RGB with fast settings. Flat art packs well with the Sub filter and run
// coding; the default settings spent most of `shots` compressing. libpng reports an
// error by jumping back here, so this function keeps no state of its own across it.
static bool WritePng(png_structp png, png_infop info, std::FILE* f, const SDL_Surface* surface) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 2);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    // ARGB8888 words are B, G, R, A bytes in memory: swap to RGB and drop the fourth.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, static_cast<png_bytep>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    png_write_end(png, nullptr);
    return true;
}

bool Offscreen::SavePng(const std::string& file) const {
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        Log::Error("cannot save the screenshot " + file + ": " + std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && WritePng(png, info, f, surface_);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
        Log::Error("cannot save the screenshot " + file);
        std::remove(file.c_str());
    }
    return ok;
}

namespace Render {
bool SaveShot(const std::string& file, int width, int height) {
    Offscreen* o = Offscreen::For(width, height);
    if (!o) return false;
    o->Draw(true);
    bool saved = o->SavePng(file);
    o->painter().Trim();  // the next shot is most likely of another scene: hold nothing
    return saved;
}
}  // namespace Render
