#include "platform/window/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/window/sprite_file_cache.h"

namespace SvgRaster {

bool Rasterize(const std::string& svgFile, int width, Pixels& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(svgFile.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s || s->w <= 0 || s->h <= 0) {
        error = s ? "the picture is empty" : SDL_GetError();
        if (s) SDL_FreeSurface(s);
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.argb.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.argb[static_cast<size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool Load(const std::string& svgFile, std::uint64_t hash, int width, Pixels& out, std::string& error) {
    std::string cached = SpriteFileCache::FileFor(hash, width);
    int w = 0, h = 0;
    bool hit = SpriteFileCache::Read(
        cached, w, h,
        [&](int bw, int bh) {
            out.width = bw;
            out.height = bh;
            out.argb.resize(static_cast<size_t>(bw) * bh);
            return true;
        },
        [&](int y, int rows, const std::uint32_t* px) {
            std::memcpy(&out.argb[static_cast<size_t>(y) * w], px, static_cast<size_t>(w) * rows * 4);
        });
    if (hit) return true;
    if (!Rasterize(svgFile, width, out, error)) return false;
    SpriteFileCache::Write(cached, out.argb.data(), out.width, out.height);
    return true;
}

}  // namespace SvgRaster
