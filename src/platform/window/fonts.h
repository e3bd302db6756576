#pragma once
// The game's typeface, Noto Sans CJK JP (regular and bold), found with fontconfig.
// Finding and opening it takes 15-30 ms, so Prefetch starts it on a thread at once and
// the first text waits for it; the files found are remembered in
// $XDG_CACHE_HOME/mewdrift/fonts so later starts skip fontconfig. A first start tries
// where Debian's fonts-noto-cjk puts the faces (checked by their names) before it. With the family
// missing, the closest font fontconfig offers is used and that is logged once; with no
// font at all, texts are not drawn (logged once).
#include <SDL_ttf.h>

#include <string>

namespace Fonts {
// Starts finding and opening the faces in the background (idempotent).
void Prefetch();
// Whether the search is still under way (a text asked for now would wait for it).
bool Searching();
// Waits for the search to end (what the first text does).
void Wait();
// Waits for a search under way; before the program ends, so no thread outlives main.
void Settle();
// The face at a pixel size (the em), or null when there is no font. Main thread only.
TTF_Font* Face(bool bold, int pixelSize);
// The file the regular face came from ("" before it is known or with none).
std::string RegularFile();
}  // namespace Fonts
