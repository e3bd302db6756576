#pragma once
// `mewdrift --record FILE.play`: writes the window session, as it is played, as a script
// that `mewdrift play FILE.play` replays to the same trace. Each frame's pointer event
// becomes one script line (an object by the name the runner finds it by, else a point
// in design units) and the game is given exactly the event that line gives on replay.
// The file is rewritten at its end after every frame, so a crash leaves a script that
// runs up to the last frame played.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/recording.h"

class ScriptRecorder : public SessionRecorder {
public:
    ScriptRecorder() = default;
    ~ScriptRecorder() override;
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // Creates the file; false with the reason when it cannot.
    bool Open(const std::string& path, std::string& why);
    // The seed the session is played with (drawn when opened).
    unsigned Seed() const { return seed_; }
    // Just before the game boots: the header, the language, the seed, the saved values and
    // the screen the game starts from.
    void Booting();
    // The player closes the game (just before it flushes its writes): the last lines.
    void Quitting();
    // Whether anything was written (the window may never have opened).
    bool Wrote() const { return booted_; }

    std::optional<PointerEvent> BeforeFrame(std::deque<PointerEvent>& waiting) override;
    void AfterFrame() override;
    void AdvertShown() override;
    void AdvertAnswered(Ads::Result result) override;
    void Paused(bool paused) override;
    void Traced(const std::vector<std::string>& lines) override;

    // Turns frames into script lines: idle frames into waits, a press released on the next
    // frame into a tap, an advert's answer just before the line of the frame that asked.
    class Lines {
    public:
        void Frame(const std::string& event, const std::string& answer);
        void Line(const std::string& line);
        // Everything, the wait and the press still open included, as final lines.
        void Settle();
        std::vector<std::string> TakeDone();

    private:
        void Wait();
        std::vector<std::string> done_;
        long idle_ = 0;      // frames without an event since the last line
        std::string press_;  // a press that is a tap if the next frame releases it
    };

private:
    // A frame or a line, in order, until every advert asked on the frame has answered.
    struct Item {
        bool frame = false;
        std::string line;  // the frame's event line ("" for none), or the line itself
        int shows = 0, answers = 0;
        std::string answer;  // the first advert's answer
    };
    static Item LineItem(std::string line) {
        Item i;
        i.line = std::move(line);
        return i;
    }
    void Push(Item item);
    void Drain();
    void Write();
    void NoteScreen();
    std::string OverTarget(Vec2 world) const;

    int fd_ = -1;
    std::string path_;
    unsigned seed_ = 0;
    bool booted_ = false;
    bool closed_ = false;
    bool failed_ = false;  // a write failed (said once)
    Lines lines_;
    std::deque<Item> waitingItems_;
    Item current_;  // the frame being played
    bool inFrame_ = false;
    long committed_ = 0;     // bytes of the file that stay as they are
    std::string openText_;   // what follows them now
    int screenW_ = 0, screenH_ = 0;
    bool down_ = false;
    Vec2 point_;   // where the game's pointer is, in design units
    Vec2 offset_;  // from the finger to the game's pointer, since a press snapped to a target's centre
    std::string over_;  // the drop target under the pointer during a press
};
