#pragma once
// SVG to pixels with SDL2_image, which keeps the picture's aspect: the height follows
// from the width. Safe to call from a worker thread.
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
}  // namespace SvgRaster
