#pragma once
// Class-wide game state lives for one run of the app. Each class that has some
// registers how to put it back, so that a fresh start (a new script, a reboot after
// quit or kill) begins like a new process.
#include <functional>

struct ResetOnBoot {
    explicit ResetOnBoot(std::function<void()> reset);
    static void RunAll();
};
