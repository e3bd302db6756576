/*
 * Cuts a UTF-8 text into paragraphs at newlines, and each paragraph into lines that the caller's
 * measure function finds narrow enough. A paragraph is decoded into characters with their byte
 * offsets, the places where a line may end are listed once, and lines are then filled greedily
 * from that list. Nothing is kept between calls.
 */
#include "platform/window/text_layout.h"

#include <algorithm>
#include <string_view>

namespace TextLayout {
namespace {
struct Char {
    size_t offset;
    char32_t cp;
};

// A stray byte, or a sequence cut off by the end of the text, counts as one character, so the loop
// keeps moving and stays in range. The mask keeps the lead byte's payload: for E3 81 82, 0xE3 &
// 0x0F is 3, and two shifts by six make 0x3042.
std::vector<Char> Decode(const std::string& s) {
    std::vector<Char> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        char32_t cp = len == 1 ? c : c & (0x7f >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back({i, cp});
        i += len;
    }
    return out;
}

bool Space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool Cjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool NoStart(char32_t c) {
    static constexpr std::u32string_view kChars =
        U"、。，．・：；？！ー…‥」』）】〉》〕］｝ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?.,:;)]}%";
    return kChars.find(c) != std::u32string_view::npos;
}

bool NoEnd(char32_t c) {
    static constexpr std::u32string_view kChars = U"「『（【〈《〔［｛([{";
    return kChars.find(c) != std::u32string_view::npos;
}

// Needs i of at least 1. A run of spaces stays with the word before it: "a  b" may break only at
// index 3.
bool BreakBefore(const std::vector<Char>& cs, size_t i) {
    char32_t a = cs[i - 1].cp, b = cs[i].cp;
    if (Space(b)) return false;
    if (Space(a)) return true;
    return (Cjk(a) || Cjk(b)) && !NoStart(b) && !NoEnd(a);
}

void BreakParagraph(const std::string& p, int maxWidth, const std::function<int(const std::string&)>& measure,
                    std::vector<std::string>& lines) {
    if (maxWidth <= 0 || measure(p) <= maxWidth) {
        lines.push_back(p);
        return;
    }
    std::vector<Char> cs = Decode(p);
    size_t n = cs.size();
    auto offset = [&](size_t i) { return i < n ? cs[i].offset : p.size(); };
    // The line from a to b without the spaces at its end.
    auto piece = [&](size_t a, size_t b) {
        while (b > a && Space(cs[b - 1].cp)) --b;
        return p.substr(offset(a), offset(b) - offset(a));
    };
    // Ascending, and closed by n, so any start below n has a stop after it.
    std::vector<size_t> stops;
    for (size_t i = 1; i < n; ++i)
        if (BreakBefore(cs, i)) stops.push_back(i);
    stops.push_back(n);

    size_t start = 0;
    while (true) {
        while (start < n && Space(cs[start].cp)) ++start;
        if (start >= n) break;
        // Stops are 1 or more, so 0 can mean that none fitted. At one unit per character and a
        // width of 5, "aa bb cc" has stops 3, 6 and 8: "aa bb" fits, the whole does not, and "cc"
        // goes to the next line.
        size_t best = 0;
        for (size_t stop : stops) {
            if (stop <= start) continue;
            if (measure(piece(start, stop)) > maxWidth) break;
            best = stop;
        }
        if (best == 0) {
            // Not even the first word fits: it stays whole and overflows, as a cut word is
            // harder to read than a wide one.
            best = *std::upper_bound(stops.begin(), stops.end(), start);
        }
        lines.push_back(piece(start, best));
        start = best;
    }
}
}  // namespace

std::vector<std::string> Break(const std::string& text, int maxWidth,
                               const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        size_t nl = text.find('\n', from);
        std::string p = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        if (!p.empty() && p.back() == '\r') p.pop_back();
        BreakParagraph(p, maxWidth, measure, lines);
        // The text after the last newline is a paragraph too, even when it is empty.
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}
}  // namespace TextLayout
