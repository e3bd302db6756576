#include "app/shots.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/boot.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/trace.h"
#include "scenes/registry.h"

namespace fs = std::filesystem;

int RunShots(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        std::fprintf(stderr, "mewdrift: cannot make the folder %s\n", dir.c_str());
        return 1;
    }
    // Every scene starts from a fresh app and an empty store that is thrown away after.
    std::string scratch = Paths::ScratchDir();
    std::string tmpl = (fs::path(scratch) / "mewdrift-shots-XXXXXX").string();
    if (scratch.empty() || !::mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "mewdrift: cannot make a temporary save folder\n");
        return 1;
    }
    // The trace is for scripts; this command prints the files it writes, and says each
    // problem the log reports (a missing picture, no font) once, on standard error.
    std::set<std::string> said;
    Trace::SetSink([&said](const std::string& line) {
        auto at = line.find(' ');  // "<seconds> log error|warning \"...\""
        if (at == std::string::npos || line.compare(at + 1, 4, "log ") != 0 || line.compare(at + 5, 5, "info ") == 0)
            return;
        if (std::string problem = line.substr(at + 5); said.insert(problem).second)
            std::fprintf(stderr, "mewdrift: %s\n", problem.c_str());
    });
    Prefs::SetDurable(false);  // the stores are removed with the folder
    // Frames and sprites are megabytes each: a fixed threshold keeps them mapped on their
    // own, so each goes back to the system when freed instead of growing the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    BuildList::Clear();
    RegisterGameScenes();
    std::vector<int> indices = BuildList::Indices();
    int failed = 0;
    for (int index : indices) {
        fs::path save = fs::path(tmpl) / std::to_string(index);
        fs::create_directories(save, ec);
        Paths::SetDataDir(save.string());
        Game::Boot();
        Runtime::Get().LoadNow(index);
        for (int i = 0; i < 60; ++i) Runtime::Get().Frame(1.0 / 60);
        char name[16];
        std::snprintf(name, sizeof name, "%02d-", index);
        std::string file = (fs::path(dir) / (name + BuildList::NameOf(index) + ".png")).string();
        if (Render::SaveShot(file)) {
            std::printf("%s\n", file.c_str());
        } else {
            std::fprintf(stderr, "mewdrift: could not render %s\n", file.c_str());
            ++failed;
        }
        Game::Kill();
        Trace::Clear();
    }
    fs::remove_all(tmpl, ec);
    Trace::SetSink(nullptr);
    if (indices.empty()) {
        std::fprintf(stderr, "mewdrift: the build list has no scenes\n");
        return 1;
    }
    return failed ? 1 : 0;
}
