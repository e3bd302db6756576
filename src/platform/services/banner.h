#pragma once
// Banner adverts: the large (medium rectangle) one and the bottom strip.
#include <string>
#include <vector>

#include "platform/math.h"

namespace Banner {
enum class Kind { Large, Bottom };
// unitId names the banner unit from the settings; it is not traced.
void Show(Kind kind, const std::string& unitId);
void Hide(Kind kind);
bool Visible(Kind kind);
void Reset();

// Where the visible banners stand, in screen pixels (origin bottom-left), given the game's
// frame on the screen: both at its bottom edge, centred, sized in device points of a
// portrait phone the frame's width (360 points); the large one over the strip when both
// show. Drawn there, and a press there reaches the banner, not the game.
struct Placed {
    Kind kind;
    Rect rect;
};
std::vector<Placed> OnScreen(const Rect& frame);
}  // namespace Banner
