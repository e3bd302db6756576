#pragma once
// Rasterized sprites kept on disk between runs, so that once the game has run no SVG is
// rasterized on the start-up path. One file per (SVG content, pixel width) in
// $XDG_CACHE_HOME/mewdrift/sprites (default ~/.cache/mewdrift/sprites):
//
//   <content hash, 16 hex>-<width>.px    "MDpx", version, width, height, then runs
//
// A run is a 32-bit word: with the top bit set, (word & 0x7fffffff) copies of the ARGB
// pixel that follows; else that many literal ARGB pixels follow. Flat vector art packs
// into a few percent of its size and decodes at memory speed, far faster than PNG.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SpriteFileCache {

// The folder, created on first use; empty when none can be made (nothing is kept then).
std::string Folder();
// FNV-1a 64 of the file's bytes; 0 when it cannot be read.
std::uint64_t ContentHash(const std::string& file);
// The cache file for an SVG of this content at this pixel width (empty without a folder).
std::string FileFor(std::uint64_t hash, int width);

// Writes pixels (width * height ARGB, rows packed) atomically: a temporary file renamed
// into place, so a reader never sees half a file.
bool Write(const std::string& file, const std::uint32_t* argb, int width, int height);

// Reads a cache file band by band: band(y, rows, pixels) gets rows of width pixels.
// False when the file is missing or damaged (a damaged one is removed).
using Band = std::function<void(int y, int rows, const std::uint32_t* pixels)>;
bool Read(const std::string& file, int& width, int& height, const std::function<bool(int w, int h)>& begin,
          const Band& band);

// The run coding on its own (tests).
std::vector<std::uint32_t> Encode(const std::uint32_t* argb, std::size_t count);
bool Decode(const std::uint32_t* words, std::size_t wordCount, std::uint32_t* out, std::size_t count);

}  // namespace SpriteFileCache
