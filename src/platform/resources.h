#pragma once
// Sprites by resource path: "image/Cats/Cat_kuro_ikari" is assets/image/Cats/Cat_kuro_ikari.svg.
#include <string>

struct Sprite {
    std::string path;   // resource path as the game names it
    std::string file;   // the SVG file
    float width = 0;    // natural size in design units
    float height = 0;
    bool missing = false;
};

namespace Resources {
// Cached; a missing sprite is logged once and comes back marked missing (drawn as a placeholder).
const Sprite* LoadSprite(const std::string& path);
bool Exists(const std::string& path);
void ClearCache();
}  // namespace Resources
