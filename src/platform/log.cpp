/*
 * Turns each message into a trace line of level and quoted text, and copies it unquoted to stderr
 * while echo is on.
 */
#include "platform/log.h"

#include <cstdio>
#include <string>

#include "platform/trace.h"

namespace Log {
namespace {
bool echo = false;
void Write(const char* level, std::string_view message) {
    Trace::Emit("log", std::string(level) + " " + Trace::Quote(message));
    // A string_view need not end in a null, so its length is passed as the precision.
    if (echo) std::fprintf(stderr, "mewdrift: %s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}
}  // namespace
void Info(std::string_view m) { Write("info", m); }
void Warning(std::string_view m) { Write("warning", m); }
void Error(std::string_view m) { Write("error", m); }
void SetEcho(bool e) { echo = e; }
}  // namespace Log
