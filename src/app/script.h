#pragma once
// The script language of `mewdrift play`: one command a line, '#' starts a comment line.
#include <string>
#include <vector>

struct ScriptLine {
    int number = 0;
    std::string command;            // lang pref boot load tap press moveto release drag wait until ...
    std::vector<std::string> args;  // words; quoted strings unquoted with C escapes undone
    std::string text;               // the line as written
};

struct Script {
    std::string path;
    std::vector<ScriptLine> lines;
};

// Checks one command line (not blank, not a comment). On an error returns false with why.
bool ParseLine(const std::string& text, int number, ScriptLine& line, std::string& error);
// Reads and checks a script. On an error returns false with "SCRIPT:LINE: message".
bool ParseScript(const std::string& path, Script& out, std::string& error);
// The longest wait a script may ask for, and the largest coordinate it may name.
inline constexpr double kLongestWait = 24 * 60 * 60;
inline constexpr double kLargestCoordinate = 1e6;
// The largest screen side a script may set (what a screenshot can be drawn at).
inline constexpr int kLargestScreen = 8192;

// Splits a line into words; "..." is one word with C escapes. False on an unterminated
// quote or a bad escape, with the reason.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
bool SplitWords(const std::string& line, std::vector<std::string>& words);
// Checks a condition's words ("scene NAME", "text T \"...\"", ...). Empty when well formed.
std::string CheckCondition(const std::vector<std::string>& words);
