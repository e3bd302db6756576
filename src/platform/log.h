#pragma once
// The debug log. Every line is also a trace line ("log info|warning|error \"...\"").
#include <string_view>

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// Also copy log lines to standard error (the window does; headless runs keep stderr quiet).
void SetEcho(bool echo);
}  // namespace Log
