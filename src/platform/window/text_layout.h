#pragma once
// Line breaking of UTF-8 texts, independent of the font: the caller measures.
#include <functional>
#include <string>
#include <vector>

namespace TextLayout {
// Splits text into lines no wider than maxWidth (0 or less: only at '\n'). Words of
// Latin text stay whole where they fit and the spaces at a break are dropped; Japanese
// may break between any two characters, but not before closing punctuation or small kana
// nor after an opening bracket. A word wider than a line stays whole and overflows.
std::vector<std::string> Break(const std::string& text, int maxWidth,
                               const std::function<int(const std::string&)>& measure);
}  // namespace TextLayout
