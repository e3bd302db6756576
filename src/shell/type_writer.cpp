/*
 * Takes the text out of its label and puts it back piece by piece on a timer. Awake stores the
 * label's content in `sentence` and blanks the label, and the StartTyping overloads fill in
 * missing timings from the fields before one sequence does the typing.
 */
#include "shell/type_writer.h"

#include <vector>

#include "platform/audio.h"
#include "platform/ui.h"

namespace {
// Splits UTF-8 into characters as 16-bit units count them: a character outside the
// basic plane takes two steps, and appears whole on the second.
std::vector<std::string> Units(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xC3 means 2 bytes, 0xE3 means 3 and
        // 0xF0 means 4. A stray continuation byte such as 0x80 counts as 1, so the loop always
        // moves on.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the string is shortened to the bytes that are left.
        if (i + n > s.size()) n = s.size() - i;
        if (n == 4) out.emplace_back();
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

void TypeWriter::Awake() {
    aud = gameObject->GetComponent<AudioSource>();
    if (!text) return;
    sentence = text->text;
    text->text.clear();
    if (playOnAwake) StartTyping(delay, span);
}

void TypeWriter::StartTyping() { StartTyping(delay, span); }
void TypeWriter::StartTyping(float d) { StartTyping(d, span); }

void TypeWriter::StartTyping(float d, float s) {
    if (typingStarted) return;
    typingStarted = true;
    StartSequence(Typing(d, s));
}

Sequence TypeWriter::Typing(float d, float s) {
    co_await Wait(d);
    // The sentence is split once, after the delay. With the default timings the third unit appears
    // at 0.5 + 2 * 0.2 = 0.9 seconds.
    for (const std::string& unit : Units(sentence)) {
        if (text) text->text += unit;
        if (aud && !mute) aud->Play();
        co_await Wait(s);
    }
}
