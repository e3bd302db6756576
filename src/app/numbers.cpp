/*
 * Turns text into range-checked numbers, writing `out` only once the whole text is accepted so
 * that a refusal leaves the caller's value alone, and escapes bytes that would garble a message.
 */
#include "app/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
std::string_view WithoutPlus(std::string_view t) {
    // from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" and a lone "+" stay
    // whole and are refused.
    if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
    return t;
}

// The length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t Utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // 0xc0 and 0xc1 could only begin an overlong form of an ASCII character.
    if (n == 0 || i + n > s.size() || (n == 2 && c < 0xc2)) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    return n;
}
}  // namespace

bool ParseInt(std::string_view text, long long min, long long max, long long& out) {
    text = WithoutPlus(text);
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "12x" parses as 12 but leaves `end` at the x, so it is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseInt(std::string_view text, int min, int max, int& out) {
    long long v = 0;
    if (!ParseInt(text, static_cast<long long>(min), static_cast<long long>(max), v)) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseReal(std::string_view text, double min, double max, double& out) {
    text = WithoutPlus(text);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // NaN is neither below min nor above max, so only isfinite keeps it out.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < min ||
        v > max)
        return false;
    out = v;
    return true;
}

std::string Printable(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = Utf8Length(text, i);
        if (n == 0 || c < 0x20 || c == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
            // Just one byte is passed over, so a valid character right after a broken one is kept.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}
