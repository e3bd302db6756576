#include <cstdio>

#include "platform/render.h"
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
    while (session.Step()) {
    }
    session.Close();
    return 0;
}
}  // namespace Render
