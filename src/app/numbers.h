#pragma once
// Numbers written by people (script lines, command-line options): the whole text must be
// the number, and it must lie in the range the caller allows.
#include <string>
#include <string_view>

// A decimal integer in [min, max].
bool ParseInt(std::string_view text, long long min, long long max, long long& out);
bool ParseInt(std::string_view text, int min, int max, int& out);
// A finite decimal number in [min, max] ("1.5", "-3", "2e3"; no "inf", "nan" or hex).
bool ParseReal(std::string_view text, double min, double max, double& out);
// The text with control bytes and invalid UTF-8 written as \xNN, for messages.
std::string Printable(std::string_view text);
