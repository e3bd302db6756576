/*
 * Fills the two start labels by language and skips either one that is null.
 */
#include "framework/start_texts.h"

#include "platform/ui.h"
#include "shell/lang_manager.h"

void SetStartTexts(Text* startButonText, Text* startText) {
    bool ja = IsJapanese();
    if (startButonText) startButonText->text = ja ? "スタート" : "START";
    if (startText) startText->text = ja ? "スタート！" : "START！";
}
