#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/window/window_session.h"

namespace Render {
int RunWindow(const WindowOptions& options) {
#ifdef __EMSCRIPTEN__
    // The browser drives the frames: one step an animation frame for as long as the page
    // lives. The session is never closed (leaving the page saves), so it is not on the stack.
    auto* page = new WindowSession;
    std::string problem;
    if (!page->Open(options, problem)) {
        std::fprintf(stderr, "mewdrift: cannot start in this page (%s)\n", problem.c_str());
        return 1;
    }
    emscripten_set_main_loop_arg([](void* s) { static_cast<WindowSession*>(s)->Step(); }, page, 0, true);
    return 0;
#endif
    WindowSession session;
    std::string why;
    if (!session.Open(options, why)) {
        std::fprintf(stderr,
                     "mewdrift: no display available (%s); the headless commands still work: "
                     "mewdrift play SCRIPT, mewdrift shots DIR\n",
                     why.c_str());
        return 1;
    }
    if (options.tour) {
        // Every scene once, its art ready and drawn: what a long session ends up holding.
        for (int index : BuildList::Indices()) {
            Runtime::Get().LoadNow(index);
            if (!session.Step()) break;
            session.painter().Sprites().Drain();
            if (!session.Step()) break;
        }
    } else {
        // n: the frames run so far, those slept through undrawn too; the last one is drawn.
        for (long n = 0, steps = 0; session.Step(); n += session.Pace(options.frames > 0 ? options.frames - n - 1 : -1)) {
            ++n;
            if (options.untilDrawn && session.painter().Complete()) {
                std::printf("%scomplete frame\n", steps == 0 ? "first frame\n" : "");
                std::fflush(stdout);
                break;
            }
            if (options.frames <= 0 && !options.untilDrawn) continue;
            if (steps++ == 0) {
                std::printf("first frame\n");  // the start-up benchmark waits for this line
                std::fflush(stdout);
            }
            if (n >= options.frames && options.frames > 0) break;
        }
    }
    session.Close();
    return 0;
}
}  // namespace Render
