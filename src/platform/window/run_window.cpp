#include <cstdio>

#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/window/window_session.h"

namespace Render {
int RunWindow(const WindowOptions& options) {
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
        for (int n = 0; session.Step(); session.Pace()) {
            if (options.untilDrawn && session.painter().Complete()) {
                std::printf("%scomplete frame\n", n == 0 ? "first frame\n" : "");
                std::fflush(stdout);
                break;
            }
            if (options.frames <= 0 && !options.untilDrawn) continue;
            if (n == 0) {
                std::printf("first frame\n");  // the start-up benchmark waits for this line
                std::fflush(stdout);
            }
            if (++n >= options.frames && options.frames > 0) break;
        }
    }
    session.Close();
    return 0;
}
}  // namespace Render
