/*
 * Clears the process-wide runtime and service state, then fills it in order: store, build list,
 * first scene. A flag makes Quit a no-op unless a game is running.
 */
#include "app/boot.h"

#include "platform/prefs.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/services/ads.h"
#include "platform/services/attribution.h"
#include "platform/services/banner.h"
#include "platform/services/share.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "scenes/registry.h"

namespace Game {
namespace {
bool running = false;
}

void Boot() {
    Trace::SetClock([] { return Runtime::Get().time; });
    Runtime::Get().Reset();
    Ads::Reset();
    Banner::Reset();
    Attribution::Reset();
    Review::Reset();
    Settings::Load();
    Prefs::Open(Paths::DataDir());
    // Emptied before registering, so a second Boot starts from a clean list.
    BuildList::Clear();
    RegisterGameScenes();
    running = true;
    Runtime::Get().LoadNow(0);
}

void Quit() {
    if (!running) return;
    // Whatever the game writes on being paused is still caught by the flush after it.
    Runtime::Get().ApplicationPause(true);
    Prefs::Flush();
    running = false;
}

void Kill() {
    Prefs::Close();
    running = false;
}

bool Running() { return running; }
}  // namespace Game
