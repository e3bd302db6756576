#pragma once
// Every hint of the game, by the stage's build index (stage N sits at N + 2).
#include <string>

namespace HintTexts {
// How many hints the stage at this build index has: 1 for 3..8, 2 for 9..12, 3 from 13 on, 0 below 3.
int Count(int buildIndex);
// Hint k (0-based) in Japanese or English; empty when the table has no such hint.
std::string Text(int buildIndex, int k, bool japanese);
}  // namespace HintTexts
