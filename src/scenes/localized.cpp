#include "scenes/localized.h"

#include "platform/services/localization.h"
#include "platform/ui.h"

Text& Localize(Text& text, const std::string& japanese, const std::string& english) {
    // Built in the language already chosen, so a text first shown by a sequence (before
    // its language component has started) does not flash the other language for a frame.
    text.text = Localization::Current() == 1 ? japanese : english;
    text.gameObject->AddComponent<LanguageText>()->values = {{1, japanese}, {0, english}};
    return text;
}

Text* CaptionOf(Button& button) {
    GameObject* caption = button.gameObject->FindChild(button.gameObject->name + "Text");
    return caption ? caption->GetComponent<Text>() : nullptr;
}
