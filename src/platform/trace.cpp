/*
 * Stamps each emitted line with the clock, passes it to the sink and keeps it in memory until
 * Clear. The clock, sink, switch and list are shared by the whole process. An empty sink is
 * skipped, but the clock is called unchecked and must be callable.
 */
#include "platform/trace.h"

#include <cstdio>

namespace Trace {
namespace {
std::vector<std::string> lines;
std::function<void(const std::string&)> sink = [](const std::string& l) {
    std::fwrite(l.data(), 1, l.size(), stdout);
    std::fputc('\n', stdout);
};
std::function<double()> clock = [] { return 0.0; };
bool enabled = true;
}  // namespace

void SetEnabled(bool e) { enabled = e; }

void Emit(std::string_view kind, std::string_view args) {
    if (!enabled) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", clock());
    std::string line = stamp;
    line += kind;
    if (!args.empty()) {
        line += ' ';
        line += args;
    }
    // The sink comes first because the next line moves the string away.
    if (sink) sink(line);
    lines.push_back(std::move(line));
}

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                // Byte 0x07 becomes \x07. Bytes from 0x80 up pass unchanged, which keeps UTF-8
                // text readable; a signed char could make them compare below 0x20.
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

const std::vector<std::string>& Lines() { return lines; }
void Clear() { lines.clear(); }
void SetSink(std::function<void(const std::string&)> s) { sink = std::move(s); }
void SetClock(std::function<double()> c) { clock = std::move(c); }

}  // namespace Trace
