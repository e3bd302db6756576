#pragma once
// The START button's label and the start caption, in the player's language.
class Text;

// "スタート" / "START" and "スタート！" / "START！" (a full-width mark in both); either may be null.
void SetStartTexts(Text* startButonText, Text* startText);
