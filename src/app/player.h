#pragma once
// Runs scripts against the headless game: `mewdrift play`.
#include <string>
#include <vector>

#include "app/script.h"

struct PlayOptions {
    std::string lang;     // --lang
    std::string saveDir;  // --save-dir; empty: a fresh folder per script
    unsigned seed = 1;
    bool seeded = false;
    int fps = 60;
    std::string shotsDir;
    bool quiet = false;
};

// 0: every expectation held; 1: one failed; 2: a script error. Messages go to stderr.
int PlayScripts(const std::vector<std::string>& paths, const PlayOptions& options);
