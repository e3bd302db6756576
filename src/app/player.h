#pragma once
// Runs scripts against the headless game: `mewdrift play`.
#include <memory>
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
    bool untilFault = false;  // stop at the first "log error" trace line, as at a failed expectation
};

// 0: every expectation held; 1: one failed (or, with untilFault, the game logged an error);
// 2: a script error. Messages go to stderr.
int PlayScripts(const std::vector<std::string>& paths, const PlayOptions& options);

// A game driven one script line at a time, in a save folder of the caller's (the monkey
// writes its script as it plays). Ends the game when it goes.
class ScriptSession {
public:
    ScriptSession(const PlayOptions& options, const std::string& dir, const std::string& name);
    ~ScriptSession();
    // 0 done, 1 an expectation failed, 2 a script error; the message says which.
    int Run(const std::string& line, std::string& message);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// SIGINT and SIGTERM end a run between frames rather than kill it.
void CatchStopSignals();
bool StopRequested();
