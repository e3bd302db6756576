#pragma once
// `mewdrift monkey`: a seeded random player over the headless game. It plays what a finger
// can reach now, checks the game's invariants after every step and, on a violation, writes
// the shortest script it can shrink the run to, which `mewdrift play` replays.
#include <string>

struct MonkeyOptions {
    unsigned seed = 1;
    long events = 10000;
    std::string from;             // a script played first (say, to reach a stage)
    int jobs = 1;                 // seeds seed, seed + 1, ... played side by side
    std::string out = "monkey";   // where the scripts of faults go
    bool quiet = false;           // no progress lines
};

// 0: no fault; 1: a fault (its script written); 2: a usage or set-up error.
int RunMonkey(const MonkeyOptions& options);
