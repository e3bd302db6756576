/*
 * Records named events by tracing them and appending a line to a local file, whether or not
 * Connect was called. Both warnings share one flag, so after either has been logged the other
 * stays silent until Reset.
 */
#include "platform/services/attribution.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/trace.h"

namespace Attribution {
namespace {
bool connected = false;
bool warned = false;
}  // namespace

void Connect(const std::string& apiKey) {
    Trace::Emit("connect");
    connected = true;
    if (apiKey.empty() && !warned) {
        warned = true;
        Log::Warning("no attribution key is set; events are kept locally only");
    }
}

bool Connected() { return connected; }

void Send(const std::string& eventName) {
    Trace::Emit("event", eventName);
    // With an error code the call reports a filesystem error without throwing; a missing folder
    // then shows up as a failed open below.
    std::error_code ec;
    std::filesystem::create_directories(Paths::DataDir(), ec);
    std::string path = Paths::DataDir() + "/events.log";
    if (FILE* f = std::fopen(path.c_str(), "a")) {
        std::fprintf(f, "%lld %s\n", static_cast<long long>(std::time(nullptr)), eventName.c_str());
        std::fclose(f);
    } else if (!warned) {
        warned = true;
        Log::Warning("cannot write " + path);
    }
}

void Reset() {
    connected = false;
    warned = false;
}
}  // namespace Attribution
