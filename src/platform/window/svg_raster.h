#pragma once
// SVG to pixels with SDL2_image, which keeps the picture's aspect: the height follows
// from the width. Safe to call from a worker thread.
//
// A large picture can be rasterized as horizontal bands, each on its own thread: a band
// is the same picture with its root viewBox narrowed to those rows, so every band is a
// whole SDL_image rasterization of its own (a parse and a rasterizer each).
#include <cstdint>
#include <string>
#include <vector>

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // rows packed, ARGB8888
};

namespace SvgRaster {
// False with a reason when the file cannot be read or rasterized.
bool Rasterize(const std::string& svgFile, int width, Pixels& out, std::string& error);
// The cached pixels of an SVG at this width, rasterizing and caching them when missing.
bool Load(const std::string& svgFile, std::uint64_t contentHash, int width, Pixels& out, std::string& error);

// A picture at one width cut into bands of rows.
struct Bands {
    std::string head, tail;  // the file before and after its root tag's width, height, viewBox
    std::string attributes;  // the root tag's other attributes, kept as they are
    float svgWidth = 0, svgHeight = 0;   // the root's width and height (pixels at scale 1)
    float viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    int width = 0, height = 0;  // the whole picture's pixels, as Rasterize makes them
    int count = 1;
    int Top(int band) const { return static_cast<int>(static_cast<long long>(height) * band / count); }
};
// Plans `count` bands (fewer for a short picture); false when the picture cannot be cut
// (its root tag is not plain numbers in pixels, or the file cannot be read): rasterize it whole.
bool Plan(const std::string& svgFile, int width, int count, Bands& out);
// Rasterizes one band into its rows of `argb` (the whole picture's pixels, width * height).
bool RasterizeBand(const Bands& plan, int band, std::uint32_t* argb, std::string& error);
}  // namespace SvgRaster
