/*
 * Reads a play script into a list of commands and checks the form of each line on the way.
 * ParseScript hands every line that is neither blank nor a comment to ParseLine, which splits it
 * with SplitWords and then tests the word count and values its command takes. Conditions, after
 * expect or inside until, go through CheckCondition. Only form is judged: whether a named object
 * exists is not looked up. Numbers are parsed for their range and dropped, as ScriptLine keeps its
 * arguments as words.
 */
#include "app/script.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/numbers.h"

namespace {
bool IsInt(const std::string& s) {
    int v = 0;
    return ParseInt(s, INT32_MIN, INT32_MAX, v);
}
bool IsCoordinate(const std::string& s) {
    double v = 0;
    return ParseReal(s, -kLargestCoordinate, kLargestCoordinate, v);
}
// The upper bound is also where the recorder cuts a long idle stretch into several wait lines, so
// the two must change together.
bool IsSeconds(const std::string& s) {
    double v = 0;
    return ParseReal(s, 0, kLongestWait, v);
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    std::string error;
    return SplitWords(line, words, error);
}

// A quote opens a string only at the start of a word: ab"c stays one bare word with the quote in
// it, while "a"b gives two words, a and b. An empty pair of quotes still yields a word, an empty
// one. On failure the words split so far stay in the list.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash as the last character has nothing to escape, so it is kept, and the
                // line then fails as unterminated.
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    switch (e) {
                        case 'n': w += '\n'; break;
                        case 't': w += '\t'; break;
                        case 'r': w += '\r'; break;
                        case '\\': w += '\\'; break;
                        case '"': w += '"'; break;
                        case 'x': {
                            // Each digit is read only if the line still has it; a missing one
                            // counts as a bad digit.
                            int hi = i < n ? HexDigit(line[i]) : -1, lo = i + 1 < n ? HexDigit(line[i + 1]) : -1;
                            if (hi < 0 || lo < 0) {
                                error = "\\x in a string takes two hex digits";
                                return false;
                            }
                            // For \x41 the digits are 4 and 1, so the byte is 4 * 16 + 1 = 65, the
                            // letter A.
                            w += static_cast<char>(hi * 16 + lo);
                            i += 2;
                            break;
                        }
                        // An unknown escape is no error: both characters are kept, so \q stays \q.
                        default: w += '\\'; w += e;
                    }
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        words.push_back(w);
    }
    return true;
}

// Looks only at the shape of the condition, and returns the message to show or an empty string
// when the shape is right.
std::string CheckCondition(const std::vector<std::string>& w) {
    if (w.empty()) return "a condition is missing";
    const std::string& k = w[0];
    // The count includes the condition's own word, so "scene NAME" needs 2.
    auto need = [&](size_t n, const char* form) -> std::string {
        return w.size() == n ? std::string() : std::string("expected: ") + form;
    };
    if (k == "scene") return need(2, "scene NAME");
    if (k == "active") return need(2, "active TARGET");
    if (k == "inactive") return need(2, "inactive TARGET");
    if (k == "text") return need(3, "text TARGET \"...\"");
    if (k == "sprite") return need(3, "sprite TARGET PATH");
    if (k == "pref") {
        if (w.size() != 3 || !IsInt(w[2])) return "expected: pref KEY VALUE (a 32-bit integer)";
        return {};
    }
    if (k == "at") {
        if (w.size() != 4 || !IsCoordinate(w[2]) || !IsCoordinate(w[3]))
            return "expected: at TARGET X Y (numbers of design units)";
        return {};
    }
    if (k == "anim") {
        if (w.size() != 4 || (w[3] != "true" && w[3] != "false")) return "expected: anim TARGET PARAM true|false";
        return {};
    }
    if (k == "trace") return need(2, "trace \"...\"");
    if (k == "no-trace") return need(2, "no-trace \"...\"");
    return "unknown condition \"" + Printable(k) + "\"";
}

// The line must hold at least one word, since the first is taken as the command without a test.
// ParseScript ensures this by skipping lines made only of the characters SplitWords treats as
// separators. On failure the line may be partly filled, and error is set only then.
bool ParseLine(const std::string& raw, int number, ScriptLine& line, std::string& error) {
    line = ScriptLine{};
    line.number = number;
    line.text = raw;
    std::vector<std::string> words;
    auto fail = [&](const std::string& msg) {
    error = msg;
    return false;
    };
    // The test is on the raw text, so a control character can still be given as an escape such as
    // \x01. The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and
    // being refused.
    for (char ch : raw)
        if ((static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\r') || ch == 0x7f)
            return fail("a control character in the line: " + Printable(raw));
    std::string splitError;
    if (!SplitWords(raw, words, splitError)) return fail(splitError);
    line.command = words[0];
    line.args.assign(words.begin() + 1, words.end());
    const auto& a = line.args;
    const std::string& c = line.command;
    std::string bad;
    if (c == "lang") {
        if (a.size() != 1 || (a[0] != "ja" && a[0] != "en")) bad = "expected: lang ja|en";
    } else if (c == "pref") {
        if (a.size() != 2 || !IsInt(a[1])) bad = "expected: pref KEY VALUE (a 32-bit integer)";
    } else if (c == "boot" || c == "release" || c == "background" || c == "foreground" || c == "quit" || c == "kill") {
        if (!a.empty()) bad = "\"" + c + "\" takes no arguments";
    } else if (c == "load") {
        // Only a word made of digits alone is held to the range of an index; anything else passes
        // as a scene name.
        int index = 0;
        if (a.size() != 1)
            bad = "expected: load NAME|INDEX";
        else if (a[0].find_first_not_of("0123456789") == std::string::npos && !ParseInt(a[0], 0, INT32_MAX, index))
            bad = "no scene at build index " + a[0];
    } else if (c == "tap" || c == "press" || c == "moveto") {
        // One word names a target; two are a point in design units.
        if (a.size() == 2 ? !IsCoordinate(a[0]) || !IsCoordinate(a[1]) : a.size() != 1)
            bad = "expected: " + c + " TARGET or " + c + " X Y (numbers of design units)";
    } else if (c == "seed") {
        // The limit matches the mask the recorder puts on the seed it draws, so a recorded seed
        // line passes.
        int seed = 0;
        if (a.size() != 1 || !ParseInt(a[0], 0, INT32_MAX, seed)) bad = "expected: seed N (0 to 2147483647)";
    } else if (c == "drag") {
        if (a.size() != 3 || a[1] != "to") bad = "expected: drag TARGET to TARGET";
    } else if (c == "wait") {
        if (a.size() != 1 || !IsSeconds(a[0])) bad = "expected: wait SECONDS (0 to a day)";
    } else if (c == "until") {
        // The size test comes first, so that reading the word before the last stays in bounds. In
        // "until scene Main within 5" the last two words are cut and "scene Main" is checked as
        // the condition.
        if (a.size() < 3 || a[a.size() - 2] != "within" || !IsSeconds(a.back()))
            bad = "expected: until CONDITION within SECONDS (0 to a day)";
        else
            bad = CheckCondition(std::vector<std::string>(a.begin(), a.end() - 2));
    } else if (c == "ads") {
        static const std::set<std::string> answers{"finished", "skipped", "failed", "unready"};
        if (a.size() != 1 || !answers.count(a[0])) bad = "expected: ads finished|skipped|failed|unready";
    } else if (c == "expect") {
        bad = CheckCondition(a);
    } else if (c == "screen") {
        int w = 0, h = 0;
        if (a.size() != 2 || !ParseInt(a[0], 1, kLargestScreen, w) || !ParseInt(a[1], 1, kLargestScreen, h))
            bad = "expected: screen WIDTH HEIGHT (pixels, 1 to " + std::to_string(kLargestScreen) + ")";
    } else if (c == "shot") {
        // Five characters at least means a name before the extension: a.png passes and .png alone
        // does not. The size test also keeps the substr offset from wrapping below zero.
        if (a.size() != 1 || a[0].size() < 5 || a[0].substr(a[0].size() - 4) != ".png") bad = "expected: shot FILE.png";
    } else {
        bad = "unknown command \"" + Printable(c) + "\"";
    }
    if (!bad.empty()) return fail(bad);
    return true;
}

// Stops at the first bad line, leaving the lines before it in out. Errors about the file as a
// whole carry line number 0.
bool ParseScript(const std::string& path, Script& out, std::string& error) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and then gives no lines, which would look like
    // an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ":0: is a folder, not a script";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = path + ":0: cannot read the script";
        return false;
    }
    out.path = path;
    out.lines.clear();
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Skipped lines are counted too, so the numbers in messages match those in an editor.
        ++number;
        auto first = raw.find_first_not_of(" \t\r");
        // A # opens a comment only as the first visible character; later in a line it is part of
        // an ordinary word.
        if (first == std::string::npos || raw[first] == '#') continue;
        ScriptLine line;
        std::string why;
        if (!ParseLine(raw, number, line, why)) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        out.lines.push_back(std::move(line));
    }
    return true;
}
