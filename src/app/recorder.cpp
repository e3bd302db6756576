#include "app/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/numbers.h"
#include "app/script.h"
#include "app/targets.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/services/localization.h"
#include "platform/trace.h"

#ifndef MEWDRIFT_VERSION
#define MEWDRIFT_VERSION "0"
#endif

namespace {
// A word of a script line: quoted when it would not stay one word as it is.
std::string Word(const std::string& s) {
    bool plain = !s.empty() && s[0] != '"';
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7f || c == '"' || c == '\\') plain = false;
    return plain ? s : Trace::Quote(s);
}

// A design coordinate to a tenth of a unit (a window pixel is a unit or more).
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

// "X Y" of a point, and the point the script reads back from it.
std::string Point(Vec2 p, Vec2& back) {
    std::string x = Number(p.x), y = Number(p.y);
    double rx = 0, ry = 0;
    ParseReal(x, -kLargestCoordinate, kLargestCoordinate, rx);
    ParseReal(y, -kLargestCoordinate, kLargestCoordinate, ry);
    back = {static_cast<float>(rx), static_cast<float>(ry)};
    return x + " " + y;
}

constexpr long kLongestWaitFrames = static_cast<long>(kLongestWait / SessionRecorder::kStep);

std::string WaitLine(long frames) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "wait %.3f", frames * SessionRecorder::kStep);
    return buf;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

bool WriteAt(int fd, const std::string& text, long at) {
    size_t off = 0;
    while (off < text.size()) {
        ssize_t n = ::pwrite(fd, text.data() + off, text.size() - off, at + static_cast<long>(off));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

// ---- Lines -------------------------------------------------------------------------------

void ScriptRecorder::Lines::Wait() {
    while (idle_ > 0) {
        long n = std::min(idle_, kLongestWaitFrames);
        done_.push_back(WaitLine(n));
        idle_ -= n;
    }
}

void ScriptRecorder::Lines::Settle() {
    if (!press_.empty()) done_.push_back(press_);
    press_.clear();
    Wait();
}

void ScriptRecorder::Lines::Line(const std::string& line) {
    Settle();
    done_.push_back(line);
}

void ScriptRecorder::Lines::Frame(const std::string& event, const std::string& answer) {
    // The answer is set before the line that runs the frame which asks for the advert.
    std::string ads = answer.empty() ? std::string() : "ads " + answer;
    if (event.empty()) {
        if (!press_.empty()) done_.push_back(press_);
        press_.clear();
        if (!ads.empty()) {
            Wait();
            done_.push_back(ads);
        }
        ++idle_;
        return;
    }
    if (event == "release" && !press_.empty()) {
        // Pressed on one frame, let go on the next where it was pressed: a tap.
        if (!ads.empty()) done_.push_back(ads);
        done_.push_back("tap" + press_.substr(5));
        press_.clear();
        return;
    }
    Settle();
    if (!ads.empty()) done_.push_back(ads);
    if (event.rfind("press ", 0) == 0)
        press_ = event;
    else
        done_.push_back(event);
}

std::vector<std::string> ScriptRecorder::Lines::TakeDone() {
    std::vector<std::string> out = std::move(done_);
    done_.clear();
    return out;
}

// ---- the recorder ------------------------------------------------------------------------

ScriptRecorder::~ScriptRecorder() {
    if (fd_ < 0) return;
    if (!closed_) {
        lines_.Settle();
        Write();
    }
    ::close(fd_);
}

bool ScriptRecorder::Open(const std::string& path, std::string& why) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        why = "cannot write " + Printable(path) + " (" + std::strerror(errno) + ")";
        return false;
    }
    path_ = path;
    // Within what --seed takes, so the seed can be given either way.
    seed_ = std::random_device{}() & 0x7fffffffu;
    return true;
}

void ScriptRecorder::Booting() {
    if (fd_ < 0 || booted_) return;
    booted_ = true;
    auto& rt = Runtime::Get();
    screenW_ = rt.screenWidth;
    screenH_ = rt.screenHeight;
    char when[64] = "";
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
    std::string file = path_.substr(path_.find_last_of('/') + 1);
    std::vector<std::string> head{
        std::string("# mewdrift ") + MEWDRIFT_VERSION + ", a window session recorded " + when,
        "# screen " + std::to_string(screenW_) + " x " + std::to_string(screenH_) + " pixels (" +
            (screenW_ > screenH_ ? "landscape" : "portrait") + "), 60 frames a second",
        "# replay: mewdrift play " + Word(file),
        std::string("lang ") + (SystemLanguage::IsJapanese() ? "ja" : "en"),
        "seed " + std::to_string(seed_),
    };
    // The saved values the game starts from, read without touching the file.
    std::ifstream in(Paths::DataDir() + "/prefs", std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::map<std::string, int> saved;
        std::string bad = Prefs::Decode(text.str(), saved);
        if (!bad.empty())
            head.push_back("# the save file could not be read (" + Printable(bad) + "): the game starts without it");
        for (auto& [key, value] : saved) head.push_back("pref " + Word(key) + " " + std::to_string(value));
    }
    head.push_back("screen " + std::to_string(screenW_) + " " + std::to_string(screenH_));
    head.push_back("boot");
    for (auto& l : head) lines_.Line(l);
    Write();
}

void ScriptRecorder::Quitting() {
    if (fd_ < 0 || closed_) return;
    // An advert still showing never answered: its frame goes without an answer.
    for (Item& i : waitingItems_) i.answers = i.shows;
    Drain();
    lines_.Line("quit");
    lines_.Settle();
    Write();
    closed_ = true;
}

void ScriptRecorder::NoteScreen() {
    auto& rt = Runtime::Get();
    if (rt.screenWidth == screenW_ && rt.screenHeight == screenH_) return;
    screenW_ = rt.screenWidth;
    screenH_ = rt.screenHeight;
    Push(LineItem("screen " + std::to_string(screenW_) + " " + std::to_string(screenH_)));
    // What the line does on replay, before this frame's press is mapped: the fit follows now.
    rt.NoteScreenSize();
}

std::optional<PointerEvent> ScriptRecorder::BeforeFrame(std::deque<PointerEvent>& waiting) {
    current_ = Item{};
    current_.frame = true;
    inFrame_ = true;
    if (closed_) return std::nullopt;
    NoteScreen();
    auto& rt = Runtime::Get();
    // Moves between two others count only for where they end; moves with nothing held
    // only move the system's cursor.
    while (!waiting.empty() && waiting.front().kind == PointerEvent::Move &&
           (!down_ || (waiting.size() > 1 && waiting[1].kind == PointerEvent::Move)))
        waiting.pop_front();
    if (waiting.empty()) return std::nullopt;
    PointerEvent e = waiting.front();
    waiting.pop_front();
    Vec2 finger = DesignPointOf(e.screen);
    switch (e.kind) {
        case PointerEvent::Press: {
            down_ = true;
            over_.clear();
            // By name when the press lands on something named whose centre a script's press
            // reaches too; the game's pointer then keeps that offset from the finger.
            GameObject* hit = rt.HitTest(finger);
            std::string name = hit ? ScriptNameOf(*hit) : std::string();
            if (!name.empty() && OnScreen(TapPoint(*hit)) && rt.HitTest(TapPoint(*hit)) == hit) {
                point_ = TapPoint(*hit);
                current_.line = "press " + Word(name);
            } else {
                current_.line = "press " + Point(finger, point_);
            }
            offset_ = point_ - finger;
            return PointerEvent{PointerEvent::Press, ScreenPointOf(point_)};
        }
        case PointerEvent::Move: {
            Vec2 p;
            std::string xy = Point(finger + offset_, p);
            if (p.x == point_.x && p.y == point_.y) return std::nullopt;  // the held object hears a drag anyway
            point_ = p;
            current_.line = "moveto " + xy;
            return PointerEvent{PointerEvent::Move, ScreenPointOf(point_)};
        }
        case PointerEvent::Release:
            down_ = false;
            offset_ = {};
            current_.line = "release";
            return PointerEvent{PointerEvent::Release, ScreenPointOf(point_)};
    }
    return std::nullopt;
}

// The drop target under the game's pointer: a named trigger area, topmost first.
std::string ScriptRecorder::OverTarget(Vec2 world) const {
    auto order = Runtime::Get().DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        auto* c = o->GetComponent<Collider2D>();
        if (!c || !c->enabled || !c->isTrigger || !c->Contains(world)) continue;
        bool held = false;
        for (auto& comp : o->Components())
            if (comp->TakesPointer()) held = true;
        if (held) continue;  // the dragged item itself
        std::string name = ScriptNameOf(*o);
        if (!name.empty()) return name;
    }
    return {};
}

void ScriptRecorder::AfterFrame() {
    inFrame_ = false;
    if (closed_) return;
    bool moved = current_.line.rfind("moveto ", 0) == 0;
    Push(current_);
    if (moved) {
        // For whoever reads the script: what the drag is over now.
        std::string over = OverTarget(point_);
        if (over != over_) Push(LineItem(over.empty() ? "# over nothing named" : "# over " + over));
        over_ = over;
    }
}

void ScriptRecorder::AdvertShown() {
    if (inFrame_) ++current_.shows;
}

void ScriptRecorder::AdvertAnswered(Ads::Result result) {
    auto answer = [&](Item& i) {
        if (i.answers++ == 0) i.answer = Ads::ResultName(result);
    };
    bool found = false;
    for (Item& i : waitingItems_)
        if (i.frame && i.answers < i.shows) {
            answer(i);
            found = true;
            break;
        }
    if (!found && inFrame_ && current_.answers < current_.shows) answer(current_);
    if (closed_) return;
    Drain();
    Write();
}

void ScriptRecorder::Paused(bool paused) {
    if (!closed_ && booted_) Push(LineItem(paused ? "background" : "foreground"));
}

void ScriptRecorder::Traced(const std::vector<std::string>& lines) {
    if (closed_ || !booted_) return;
    // The game's errors, where they happened, for whoever looks into the fault.
    for (const std::string& l : lines) {
        auto kind = l.find(' ');
        if (kind != std::string::npos && l.compare(kind + 1, 10, "log error ") == 0) Push(LineItem("# " + l));
    }
}

void ScriptRecorder::Push(Item item) {
    waitingItems_.push_back(std::move(item));
    Drain();
    Write();
}

void ScriptRecorder::Drain() {
    while (!waitingItems_.empty()) {
        Item& i = waitingItems_.front();
        if (i.frame && i.answers < i.shows) break;  // its answer goes before it
        if (i.frame)
            lines_.Frame(i.line, i.answer);
        else
            lines_.Line(i.line);
        waitingItems_.pop_front();
    }
}

void ScriptRecorder::Write() {
    if (fd_ < 0 || failed_) return;  // after a lost line the rest would not replay
    std::string done = Join(lines_.TakeDone());
    // What is still open, and the frames waiting for an advert's answer as they would go without it.
    Lines rest = lines_;
    for (const Item& i : waitingItems_) {
        if (i.frame)
            rest.Frame(i.line, "");
        else
            rest.Line(i.line);
    }
    rest.Settle();
    std::string open = Join(rest.TakeDone());
    if (done.empty() && open == openText_) return;
    long end = committed_ + static_cast<long>(done.size() + open.size());
    // Shorter than before: cut first, so a kill in between leaves only whole lines.
    bool cut = end < committed_ + static_cast<long>(openText_.size());
    if ((cut && ::ftruncate(fd_, committed_) != 0) || !WriteAt(fd_, done + open, committed_)) {
        if (!failed_) Log::Warning("cannot write the recording " + path_ + ": " + std::strerror(errno));
        failed_ = true;
        return;
    }
    committed_ += static_cast<long>(done.size());
    openText_ = open;
}
