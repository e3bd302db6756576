// TEMPORARY until the SDL renderer lands: whoever adds the real Render::SaveShot,
// Render::RunWindow and RunShots deletes this file.
#include <cstdio>

#include "app/shots.h"
#include "platform/log.h"
#include "platform/render.h"

namespace Render {
bool SaveShot(const std::string& file, int, int) {
    Log::Error("screenshots are not available yet: " + file);
    return false;
}
int RunWindow(const WindowOptions&) {
    std::fprintf(stderr, "mewdrift: the window is not available yet; use mewdrift play SCRIPT\n");
    return 1;
}
}  // namespace Render
int RunShots(const std::string&) { return 1; }
