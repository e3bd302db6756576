#pragma once
// Authored texts of the shell scenes in both languages, swapped by the localization component.
#include <string>

class Button;
class Text;

// Gives the text its Japanese and English forms, starting in the current language.
Text& Localize(Text& text, const std::string& japanese, const std::string& english);
// The caption that Kit::PictureButton made for a button.
Text* CaptionOf(Button& button);
