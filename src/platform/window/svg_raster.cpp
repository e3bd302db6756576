/*
 * Turns an SVG into ARGB pixels, whole or as horizontal bands that can be rasterized
 * independently. Plan parses the root tag and records what the bands need; RasterizeBand then
 * builds an SVG text whose viewBox covers just its own rows, and writes them at their offset in a
 * shared buffer. When Plan refuses a file, the picture has to be rasterized whole. Load tries the
 * disk cache first, and on a miss calls Rasterize and stores the result. Both rasterizing paths
 * end in CopyRows, which takes over the surface SDL_image returned.
 */
#include "platform/window/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/window/sprite_file_cache.h"

namespace SvgRaster {
namespace {
// The surface SDL_image made, as ARGB rows into out (rows at most), or false with a reason.
bool CopyRows(SDL_Surface* raw, std::uint32_t* out, int width, int rows, std::string& error) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed whether or not the conversion worked, so callers must not touch raw after this call.
    SDL_FreeSurface(raw);
    // The width must match exactly, but a taller surface is accepted and its extra rows dropped,
    // since a band's height may be rounded up.
    if (!s || s->w != width || s->h < rows) {
        error = s ? "the picture is not the size planned" : SDL_GetError();
        if (s) SDL_FreeSurface(s);
        return false;
    }
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < rows; ++y)
        std::memcpy(out + static_cast<size_t>(y) * width, static_cast<const char*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

// A plain number, with "px" or no unit at all: anything else is left to SDL_image whole.
bool Number(const std::string& v, float& out) {
    const char* p = v.c_str();
    char* end = nullptr;
    double d = std::strtod(p, &end);
    // Nothing was parsed, as with an empty or missing attribute. Further on, "120px" gives 120
    // while "50%" and "10em" are refused.
    if (end == p) return false;
    std::string rest(end);
    if (!rest.empty() && rest != "px") return false;
    out = static_cast<float>(d);
    // strtod also accepts "inf" and "nan", which must not reach the scale arithmetic.
    return std::isfinite(out);
}

// Nine significant digits are enough to bring any float back exactly.
std::string Format(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
}  // namespace

bool Rasterize(const std::string& svgFile, int width, Pixels& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(svgFile.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // A height of 0 lets SDL_image derive it from the aspect ratio. The call leaves the stream
    // open, hence the close after it.
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return false;
    }
    if (raw->w <= 0 || raw->h <= 0) {
        SDL_FreeSurface(raw);
        error = "the picture is empty";
        return false;
    }
    out.width = raw->w;
    out.height = raw->h;
    out.argb.resize(static_cast<size_t>(raw->w) * raw->h);
    return CopyRows(raw, out.argb.data(), out.width, out.height, error);
}

// False means the picture cannot be cut, not that it is broken; out is written only on success.
bool Plan(const std::string& svgFile, int width, int count, Bands& out) {
    std::ifstream in(svgFile, std::ios::binary);
    if (!in || width <= 0) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::size_t open = text.find("<svg");
    if (open == std::string::npos) return false;
    // The root tag's attributes, name="value" (or 'value'), up to its '>'.
    std::size_t at = open + 4;
    // Attributes such as namespaces are copied to each band as they stand; width, height and
    // viewBox are held apart because a band writes its own.
    std::string others;
    std::string w, h, box;
    for (;;) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at >= text.size()) return false;
        // Quoted values are skipped whole below, so a '>' inside one does not end the tag.
        if (text[at] == '>') break;
        std::size_t eq = text.find('=', at);
        if (eq == std::string::npos || eq + 1 >= text.size()) return false;
        std::string name = text.substr(at, eq - at);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        std::size_t q = eq + 1;
        while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
        if (q >= text.size() || (text[q] != '"' && text[q] != '\'')) return false;
        std::size_t close = text.find(text[q], q + 1);
        if (close == std::string::npos) return false;
        std::string value = text.substr(q + 1, close - q - 1);
        // A preserveAspectRatio could change how a narrowed viewBox is fitted, so it rules out
        // cutting. A '/' in the name means the root closed itself.
        if (name == "width") w = value;
        else if (name == "height") h = value;
        else if (name == "viewBox") box = value;
        else if (name == "preserveAspectRatio" || name.find('/') != std::string::npos) return false;
        else others += " " + text.substr(at, close + 1 - at);
        at = close + 1;
    }
    Bands b;
    if (!Number(w, b.svgWidth) || !Number(h, b.svgHeight) || b.svgWidth <= 0 || b.svgHeight <= 0) return false;
    // A viewBox may separate its numbers with commas, which the stream extraction below would stop
    // at.
    for (char& c : box)
        if (c == ',') c = ' ';
    std::istringstream boxIn(box);
    if (!(boxIn >> b.viewX >> b.viewY >> b.viewW >> b.viewH) || b.viewW <= 0 || b.viewH <= 0) return false;
    // A viewBox of another shape than the picture is centred in it: not cut.
    if (std::abs(b.viewW / b.svgWidth - b.viewH / b.svgHeight) > 1e-6f * (b.viewW / b.svgWidth)) return false;
    b.head = text.substr(0, open);
    b.attributes = others;
    b.tail = text.substr(at + 1);
    // As SDL_image sizes it (in float).
    float scale = static_cast<float>(width) / b.svgWidth;
    b.width = static_cast<int>(std::ceil(b.svgWidth * scale));
    b.height = static_cast<int>(std::ceil(b.svgHeight * scale));
    // Float rounding can push the ceil one above the width asked for; such a picture is not cut.
    if (b.width != width || b.height <= 0) return false;
    // Aims at 32 rows or more a band: a height of 100 with count 4 gives 3 bands, and below 64
    // rows there is just one.
    b.count = std::clamp(count, 1, std::max(1, b.height / 32));
    out = std::move(b);
    return true;
}

// Reads the plan and writes only its own rows, so bands may run at the same time on one buffer,
// which must already hold the full picture.
bool RasterizeBand(const Bands& plan, int band, std::uint32_t* argb, std::string& error) {
    const int top = plan.Top(band), rows = plan.Top(band + 1) - top;
    if (rows <= 0) return true;
    // The same picture, its window narrowed to these rows: their height in the root's
    // pixels, and in the viewBox's units.
    const double scale = static_cast<double>(static_cast<float>(plan.width) / plan.svgWidth);
    const double perPixel = static_cast<double>(plan.viewH) / plan.svgHeight;
    // For a 200x100 SVG with viewBox 0 0 400 200 drawn 400 wide, scale and perPixel are both 2. A
    // band of 50 rows from row 50 gets a height of 25 and a viewBox starting at y 50, 50 units
    // high.
    const double heightPx = rows / scale;
    std::string text = plan.head + "<svg" + plan.attributes + " width=\"" + Format(plan.svgWidth) + "\" height=\"" +
                       Format(heightPx) + "\" viewBox=\"" + Format(plan.viewX) + " " +
                       Format(plan.viewY + top / scale * perPixel) + " " + Format(plan.viewW) + " " +
                       Format(heightPx * perPixel) + "\">" + plan.tail;
    // The stream reads text in place, so text has to outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, plan.width, 0);
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return false;
    }
    return CopyRows(raw, argb + static_cast<size_t>(top) * plan.width, plan.width, rows, error);
}

bool Load(const std::string& svgFile, std::uint64_t hash, int width, Pixels& out, std::string& error) {
    // Empty without a cache folder; Read and Write both return false for that, and the picture is
    // simply rasterized.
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
            // Read has set w before the first band arrives, so it can serve as the row length
            // here.
            std::memcpy(&out.argb[static_cast<size_t>(y) * w], px, static_cast<size_t>(w) * rows * 4);
        });
    if (hit) return true;
    // A read that failed midway may have left rows in out; Rasterize sets the size again and fills
    // every row.
    if (!Rasterize(svgFile, width, out, error)) return false;
    // The result is ignored: a failed write only means rasterizing again another time.
    SpriteFileCache::Write(cached, out.argb.data(), out.width, out.height);
    return true;
}

}  // namespace SvgRaster
