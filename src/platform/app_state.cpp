/*
 * Keeps reset callbacks in registration order; the function-local list is built on first use, so
 * static registrars can fill it.
 */
#include "platform/app_state.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

ResetOnBoot::ResetOnBoot(std::function<void()> reset) { Hooks().push_back(std::move(reset)); }
void ResetOnBoot::RunAll() {
    for (auto& h : Hooks()) h();
}
