#pragma once
// Drawing the loaded scenes: into the window, or offscreen into a PNG.
#include <functional>
#include <string>

class SessionRecorder;

namespace Render {
// Draws what is loaded now into a PNG of width x height pixels. On failure logs why and
// returns false.
bool SaveShot(const std::string& file, int width = 1080, int height = 1920);

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string lang;  // empty: the system's
    int frames = 0;    // quit after this many frames (0: when closed); smoke tests, benchmarks
    bool tour = false;  // visit every scene of the build list once, then quit (benchmarks)
    bool untilDrawn = false;  // quit after the first frame that shows every sprite (benchmarks)
    // The game's own start and close, run once the window is up and before it goes.
    std::function<void()> boot;
    std::function<void()> quit;
    // The seed of the game's random numbers; negative: a new one each launch.
    long long seed = -1;
    // Hears the session as it is played, and the window plays it so that it replays.
    SessionRecorder* recorder = nullptr;
};
// Runs the game in a window until it is closed. Returns the process exit code; with no
// display, says so in one line and returns 1.
int RunWindow(const WindowOptions& options);
}  // namespace Render
