/*
 * Plays script lines against the headless game and reports the first one that goes wrong.
 * PlayScripts parses each file, picks its save folder, resets the process-wide language, screen
 * and trace, and hands the script to a Player; ScriptSession feeds a Player single lines instead.
 * Execute carries out a line, booting the game when the line needs one, and moves time on in fixed
 * frames, while Evaluate tests the conditions. The game, its preferences and its trace are shared
 * by the whole process, so one game runs at a time and must be ended before the next script's
 * folder is prepared.
 */
#include "app/player.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/boot.h"
#include "app/numbers.h"
#include "app/targets.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/services/ads.h"
#include "platform/services/localization.h"
#include "platform/trace.h"
#include "platform/ui.h"

namespace {
// Numbers of lines the parser has checked already.
int Int(const std::string& s) {
    // ParseInt leaves v alone when it refuses the text, so such a text would read as 0.
    int v = 0;
    ParseInt(s, INT32_MIN, INT32_MAX, v);
    return v;
}
double Real(const std::string& s) {
    double v = 0;
    ParseReal(s, -1e300, 1e300, v);
    return v;
}
// The handler does no more than store the signal's number; the play loops poll it between frames
// and between lines. Nothing sets it back to 0, so one signal stops the scripts still to come as
// well.
volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int sig) { stopSignal = sig; }

struct Outcome {
    // The codes rise with severity: PlayScripts keeps the highest as its result.
    int code = 0;  // 0 held, 1 failed, 2 script error
    std::string message;
};

struct Check {
    bool ok = false;
    std::string got;
    std::string error;  // a script error (missing target)
};

std::string Join(const std::vector<std::string>& w) {
    std::string out;
    for (auto& s : w) {
        if (!out.empty()) out += ' ';
        // Without the quotes an empty word would vanish from the message and one with a space
        // would look like two.
        bool quote = s.empty() || s.find(' ') != std::string::npos;
        out += quote ? Trace::Quote(s) : s;
    }
    return out;
}

class Player {
public:
    Player(const PlayOptions& o, std::string dir) : opt_(o), dir_(std::move(dir)) {}

    // Plays the lines in order and stops at the first that does not hold. A script error is
    // reported ahead of a logged fault, and a fault ahead of a failed expectation.
    Outcome Run(const Script& script) {
        script_ = &script;
        for (const ScriptLine& line : script.lines) {
            line_ = &line;
            Outcome r = Execute(line);
            if (r.code == 2) return r;
            // The fault came first: an expectation that failed after it is its consequence.
            if (NoteFault()) return {1, Where() + "the first fault: " + fault_};
            if (r.code != 0) return r;
            // A wait cut short by a signal still returns code 0, so the signal has to be looked
            // for here.
            if (stopSignal) {
                Game::Quit();
                return {2, Where() + "stopped by a signal"};
            }
        }
        return {};
    }

    // One line of a script that is being written as it runs (the monkey's).
    Outcome RunLine(const Script& script, const ScriptLine& line) {
        // Where() reads both pointers for every message, so they must be set before Execute.
        script_ = &script;
        line_ = &line;
        return Execute(line);
    }

private:
    std::string Where() const { return script_->path + ":" + std::to_string(line_->number) + ": "; }
    Outcome Error(const std::string& msg) const { return {2, Where() + msg}; }
    Outcome Failed(const std::string& expected, const std::string& got) const {
        return {1, Where() + "expected " + expected + ", got " + got};
    }

    void EnsureBooted() {
        // After a `quit` or `kill` the next line that needs the game gets past this test and boots
        // it again on the same folder, which is how a script checks what was saved.
        if (Game::Running()) return;
        Paths::SetDataDir(dir_);
        // The queue is emptied once written: a second boot must not put these values back over
        // what the game has saved since.
        if (!pendingPrefs_.empty()) {
            // Set up before the app starts: not an effect of the game, so not traced.
            Trace::SetEnabled(false);
            Prefs::Open(dir_);
            for (auto& [k, v] : pendingPrefs_) Prefs::SetInt(k, v);
            Prefs::Save();
            Prefs::Close();
            Trace::SetEnabled(true);
            pendingPrefs_.clear();
        }
        Game::Boot();
        // Booting resets the advert service; an answer the script gave before holds on.
        if (pendingAds_) {
            Ads::SetAnswer(*pendingAds_);
            pendingAds_.reset();
        }
        // Seeding follows the boot. seed_ is kept, unlike the queued preferences and advert
        // answer, so each later boot starts from the same seed again.
        if (seed_)
            Runtime::Get().Seed(*seed_);
        else if (opt_.seeded)
            Runtime::Get().Seed(opt_.seed);
    }

    void Frame() {
        // The step is fixed, 1/60 s at 60 fps, and does not depend on how long the frame took to
        // compute.
        Runtime::Get().Frame(1.0 / opt_.fps);
        NoteFault();
    }

    // Whether the run should stop between frames: a signal, or the first fault looked for.
    bool Halted() const { return stopSignal || !fault_.empty(); }

    void Frames(long n) {
        for (long i = 0; i < n && !Halted(); ++i) Frame();
    }

    // With untilFault: whether the game has logged an error by now (the first one is kept).
    bool NoteFault() {
        // Picks up at scanned_, so each call reads just the lines added since the last one, and
        // stops reading at the first fault.
        if (!opt_.untilFault) return false;
        const auto& lines = Trace::Lines();
        if (scanned_ > lines.size()) scanned_ = 0;  // the trace was cleared
        for (; scanned_ < lines.size() && fault_.empty(); ++scanned_) {
            const std::string& l = lines[scanned_];
            // The kind of a line follows its first word. In "12 log error x" the space is at 2 and
            // the ten characters from 3 match; "12 text log error x" merely contains the words and
            // does not count.
            auto kind = l.find(' ');
            if (kind != std::string::npos && l.compare(kind + 1, 10, "log error ") == 0) fault_ = l;
        }
        return !fault_.empty();
    }

    // Finds the object a line names. For a touch it must also be active and have its tap point on
    // the screen. On null, `why` holds the reason, which Execute reports as a script error rather
    // than a failed expectation.
    GameObject* Resolve(const std::string& target, std::string& why, bool forTouch) {
        GameObject* o = FindTarget(target, why);
        if (!o || !forTouch) return o;
        if (!o->activeInHierarchy()) {
            why = "\"" + target + "\" is not active";
            return nullptr;
        }
        if (!OnScreen(TapPoint(*o))) {
            why = "\"" + target + "\" is outside the visible screen";
            return nullptr;
        }
        return o;
    }

    void Pointer(PointerEvent::Kind k, Vec2 world) {
        // The event is only queued, so callers run a frame after it. The point is remembered for a
        // later `release`, which names no place of its own.
        Runtime::Get().QueuePointer({k, ScreenPointOf(world)});
        pointer_ = world;
    }

    // Tests one condition, w[0] being its kind, against the game as it stands, without running a
    // frame. The words are indexed unchecked: the parser must have made sure there are enough of
    // them. `got` describes what was found, for the failure message, and `error` is set when the
    // condition could not be tested.
    Check Evaluate(const std::vector<std::string>& w) {
        Check c;
        const std::string& k = w[0];
        auto object = [&](GameObject*& o) {
            std::string why;
            o = FindTarget(w[1], why);
            if (!o) c.error = why;
            return o != nullptr;
        };
        GameObject* o = nullptr;
        if (k == "scene") {
            auto& rt = Runtime::Get();
            // Several scenes can be loaded at once and any of them may match. With A and B loaded
            // the message reads "scene A+B".
            for (auto& s : rt.Loaded())
                if (s->name == w[1]) c.ok = true;
            std::string names;
            for (auto& s : rt.Loaded()) names += (names.empty() ? "" : "+") + s->name;
            c.got = "scene " + (names.empty() ? std::string("none") : names);
        } else if (k == "active" || k == "inactive") {
            std::string why;
            o = FindTarget(w[1], why);
            if (!o && w[1][0] == '@') {
                // Nothing active is bound to it (yet): "until active @onTapOK" waits for it.
                c.ok = k == "inactive";
                c.got = "nothing active bound to " + w[1].substr(1);
                return c;
            }
            // A target without the @ that does not exist is an error even for `inactive`, so a
            // misspelt name cannot pass for an inactive object.
            if (!o) {
                c.error = why;
                return c;
            }
            bool a = o->activeInHierarchy();
            // `inactive` on an object that is not active compares false with false and holds.
            c.ok = (k == "active") == a;
            c.got = a ? "active" : "inactive";
        } else if (k == "text") {
            if (!object(o)) return c;
            auto* t = o->GetComponent<Text>();
            // The object's own text comes first; failing that, one below it, so a line can name a
            // button and check its label.
            if (!t) t = o->GetComponentInChildren<Text>();
            std::string s = t ? t->text : std::string();
            // An object without a text fails even when the expected text is empty.
            c.ok = t && s == w[2];
            c.got = t ? "text " + Trace::Quote(s) : "no text";
        } else if (k == "sprite") {
            if (!object(o)) return c;
            auto* img = o->GetComponent<Image>();
            std::string s = img ? img->SpritePath() : std::string();
            c.ok = img && s == w[2];
            c.got = img ? "sprite " + (s.empty() ? std::string("none") : s) : "no image";
        } else if (k == "pref") {
            // An absent key reads as 0, as the game reads it without a default.
            int v = Prefs::GetInt(w[1], 0);
            c.ok = v == Int(w[2]);
            // The comparison treats an absent key and a saved 0 alike; the message tells them
            // apart.
            c.got = Prefs::HasKey(w[1]) ? "pref " + w[1] + " " + std::to_string(v) : "no " + w[1] + " saved";
        } else if (k == "at") {
            if (!object(o)) return c;
            float x = static_cast<float>(Real(w[2])), y = static_cast<float>(Real(w[3]));
            Vec3 p = o->localPosition;
            // The position is relative to the parent and may be off by one unit on either axis:
            // for an expected 100, 101 holds and 101.5 does not.
            c.ok = std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1;
            std::ostringstream got;
            got << "at " << p.x << " " << p.y;
            c.got = got.str();
        } else if (k == "anim") {
            if (!object(o)) return c;
            auto* a = o->GetComponent<Animator>();
            if (!a) {
                c.error = "\"" + w[1] + "\" has no animator";
                return c;
            }
            bool v = a->GetBool(w[2]);
            c.ok = v == (w[3] == "true");
            c.got = "anim " + w[1] + " " + w[2] + " " + (v ? "true" : "false");
        } else if (k == "trace" || k == "no-trace") {
            std::string found;
            // The search covers the trace since it was last cleared, so a line logged well before
            // this condition also counts. The first match is the one shown.
            for (auto& l : Trace::Lines())
                if (l.find(w[1]) != std::string::npos) {
                    found = l;
                    break;
                }
            // The two sides differ when `trace` found a line or `no-trace` found none.
            c.ok = (k == "trace") != found.empty();
            c.got = found.empty() ? "no such line" : Trace::Quote(found);
        }
        return c;
    }

    // Carries out one line. The commands above EnsureBooted work without a game, which lets a
    // script set the language, seed, preferences and screen that the boot will see; those below it
    // start one if needed.
    Outcome Execute(const ScriptLine& l) {
        const auto& a = l.args;
        const std::string& c = l.command;
        if (c == "lang") {
            SystemLanguage::SetOverride(a[0]);
            return {};
        }
        if (c == "seed") {
            // Kept for the next boot as well as applied to a running game. A negative number
            // wraps: -1 becomes 4294967295.
            seed_ = static_cast<unsigned>(Int(a[0]));
            if (Game::Running()) Runtime::Get().Seed(*seed_);
            return {};
        }
        if (c == "pref") {
            // With no game running the value waits for EnsureBooted, which writes it before the
            // boot.
            if (Game::Running())
                Prefs::SetInt(a[0], Int(a[1]));
            else
                pendingPrefs_.push_back({a[0], Int(a[1])});
            return {};
        }
        if (c == "ads") {
            static const std::pair<const char*, Ads::Answer> answers[] = {{"finished", Ads::Answer::Finished},
                                                                          {"skipped", Ads::Answer::Skipped},
                                                                          {"failed", Ads::Answer::Failed},
                                                                          {"unready", Ads::Answer::Unready}};
            for (auto& [name, ans] : answers)
                if (a[0] == name) {
                    Ads::SetAnswer(ans);
                    if (!Game::Running()) pendingAds_ = ans;
                }
            return {};
        }
        if (c == "screen") {
            // A window resized, or a phone of another shape: the fit follows before anything
            // is looked at or pressed.
            auto& rt = Runtime::Get();
            rt.screenWidth = Int(a[0]);
            rt.screenHeight = Int(a[1]);
            rt.NoteScreenSize();
            return {};
        }
        if (c == "quit") {
            // Ending a game that is not running does nothing, rather than boot one just to end it.
            if (Game::Running()) Game::Quit();
            return {};
        }
        if (c == "kill") {
            if (Game::Running()) Game::Kill();
            return {};
        }
        EnsureBooted();
        if (c == "boot") return {};
        if (c == "load") {
            int index = -1;
            // Digits alone are an index into the build list; anything else, "-1" included, is
            // looked up as a scene name. Either way the scene is loaded only if it has a builder.
            bool numeric = !a[0].empty() && a[0].find_first_not_of("0123456789") == std::string::npos;
            index = numeric ? Int(a[0]) : BuildList::IndexOf(a[0]);
            if (!BuildList::BuilderOf(index)) return Error("no scene \"" + a[0] + "\" in the build list");
            Runtime::Get().LoadNow(index);
            return {};
        }
        if (c == "tap" || c == "press" || c == "moveto") {
            Vec2 p;
            if (a.size() == 2) {
                // A point, wherever it is: what a finger did where nothing named was.
                p = {static_cast<float>(Real(a[0])), static_cast<float>(Real(a[1]))};
            } else {
                std::string why;
                GameObject* o = Resolve(a[0], why, true);
                if (!o) return Error(why);
                p = TapPoint(*o);
            }
            if (c == "moveto") {
                Pointer(PointerEvent::Move, p);
                Frame();
                return {};
            }
            // A frame between press and release lets the game see the finger down before it lifts.
            // `press` leaves it down until a `release` line.
            Pointer(PointerEvent::Press, p);
            Frame();
            if (c == "tap") {
                Pointer(PointerEvent::Release, p);
                Frame();
            }
            return {};
        }
        if (c == "release") {
            Pointer(PointerEvent::Release, pointer_);
            Frame();
            return {};
        }
        if (c == "drag") {
            std::string why;
            // Both ends are resolved before the press, so a missing one leaves no finger down.
            GameObject* from = Resolve(a[0], why, true);
            if (!from) return Error(why);
            GameObject* to = Resolve(a[2], why, true);
            if (!to) return Error(why);
            // The points are taken before any frame runs. The frames may move or destroy the
            // objects, so `from` and `to` are not used after this.
            Vec2 p0 = TapPoint(*from), p1 = TapPoint(*to);
            Pointer(PointerEvent::Press, p0);
            Frame();
            // A quarter of a second of moves: 15 at 60 fps, and at least one however low the rate.
            // With the press, the hold and the release the drag takes 18 frames at 60 fps.
            int steps = std::max(1, static_cast<int>(std::lround(0.25 * opt_.fps)));
            for (int i = 1; i <= steps; ++i) {
                float k = static_cast<float>(i) / steps;
                Pointer(PointerEvent::Move, p0 + (p1 - p0) * k);
                Frame();
            }
            Frame();  // hold
            Pointer(PointerEvent::Release, p1);
            Frame();
            return {};
        }
        if (c == "wait") {
            // Rounded to the nearest frame: at 60 fps 0.5 s is 30 frames, and 0.005 s is none.
            Frames(std::lround(Real(a[0]) * opt_.fps));
            return {};
        }
        if (c == "background" || c == "foreground") {
            bool paused = c == "background";
            Runtime::Get().ApplicationPause(paused);
            // Flushed after the pause call, so preferences the game sets while it is being paused
            // are included.
            if (paused) Prefs::Flush();
            return {};
        }
        if (c == "expect" || c == "until") {
            // The last two words of an `until` are its time limit, the very last being the
            // seconds, and are not part of the condition. A limit of 2 at 60 fps gives 120 frames.
            std::vector<std::string> cond(a.begin(), c == "until" ? a.end() - 2 : a.end());
            long frames = c == "until" ? std::lround(Real(a.back()) * opt_.fps) : 0;
            // The condition is tested before each frame, so one that holds already costs no time.
            // `expect` has a limit of 0 frames and is tested once; a limit of 120 allows 121
            // tests.
            for (long i = 0;; ++i) {
                Check r = Evaluate(cond);
                // A scene being loaded or added brings its objects a frame later: "until" waits
                // for them; one that never shows up is still a script error.
                if (!r.error.empty() && (c != "until" || i >= frames || Halted())) return Error(r.error);
                if (r.ok) return {};
                // A signal or a logged fault ends the wait early as a failure. In that case Run
                // reports the fault in place of this message.
                if (i >= frames || Halted()) {
                    std::string expected = Join(cond);
                    if (c == "until") expected += " within " + a.back() + " s";
                    return Failed(expected, r.got);
                }
                Frame();
            }
        }
        if (c == "shot") {
            std::string file = opt_.shotsDir.empty() ? a[0] : opt_.shotsDir + "/" + a[0];
            auto& rt = Runtime::Get();
            // Code 1, not 2: the line itself was right.
            if (!Render::SaveShot(file, rt.screenWidth, rt.screenHeight)) return {1, Where() + "could not save the screenshot " + file};
            return {};
        }
        return Error("unknown command \"" + c + "\"");
    }

    // A reference, so the options must outlive the player.
    const PlayOptions& opt_;
    std::string dir_;
    // Borrowed from the caller. ScriptSession's list of lines may move when it grows, so RunLine
    // sets line_ afresh for each line.
    const Script* script_ = nullptr;
    const ScriptLine* line_ = nullptr;
    std::vector<std::pair<std::string, int>> pendingPrefs_;
    std::optional<Ads::Answer> pendingAds_;
    std::optional<unsigned> seed_;  // a "seed" line's, over --seed
    Vec2 pointer_;
    size_t scanned_ = 0;  // trace lines looked through for a fault
    std::string fault_;   // the first "log error" line, with untilFault
};

// A new folder under the temporary folder; empty with the reason when there is none.
std::string FreshDir(std::string& why) {
    std::string tmp = Paths::ScratchDir();
    if (tmp.empty()) {
        why = "no temporary folder";
        return {};
    }
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the
    // folder's real name afterwards.
    std::string tmpl = (std::filesystem::path(tmp) / "mewdrift-play-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        why = "cannot make a save folder in " + tmp + " (" + std::strerror(errno) + ")";
        return {};
    }
    return tmpl;
}

// The scripts of one run play one after another in a single throwaway folder, emptied
// between them: making and removing a folder per script costs milliseconds on a busy disk.
class ScratchSaves {
public:
    ~ScratchSaves() {
        std::error_code ec;
        // The error_code form does not throw, which a destructor must not do; a folder that cannot
        // be removed is left behind.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    // An empty folder for the next script; empty with the reason when there is none.
    std::string Next(std::string& why) {
        // When something will not go, the folder is given up and a new one made, so a script does
        // not start on the last one's saves. The game that used the folder must have ended by now.
        if (!dir_.empty() && !Empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            dir_.clear();
        }
        if (dir_.empty()) dir_ = FreshDir(why);
        return dir_;
    }

private:
    // Empties the folder; false when something in it stays.
    bool Empty() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path keep = Prefs::Vacate(dir_);  // the next store's room, never read
        std::vector<fs::path> entries;
        // The entries are listed first and removed afterwards, because a directory iterator need
        // not give reliable results while the folder changes under it.
        for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
            if (it->path() != keep) entries.push_back(it->path());
        if (ec) return false;
        // remove_all returns its count type's -1 on failure; 0 just means there was nothing to
        // remove.
        for (const fs::path& e : entries)
            if (fs::remove_all(e, ec) == static_cast<std::uintmax_t>(-1) || ec) return false;
        return true;
    }
    std::string dir_;
};

// The folder the scripts share; empty with the reason when it cannot be made.
bool UsableDir(const std::string& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so the error code and a
    // look at the path decide instead.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        why = "cannot use the save folder " + Printable(dir) + (ec ? " (" + ec.message() + ")" : std::string());
        return false;
    }
    return true;
}
}  // namespace

struct ScriptSession::Impl {
    // Members are built in the order they are declared. `options` must stay ahead of `player`,
    // which is given the copy and not `o`.
    Impl(const PlayOptions& o, std::string dir) : options(o), player(options, std::move(dir)) {}
    PlayOptions options;  // the player keeps a reference: the session owns the copy
    Player player;
    Script script;
};

ScriptSession::ScriptSession(const PlayOptions& options, const std::string& dir, const std::string& name)
    : impl_(std::make_unique<Impl>(options, dir)) {
    impl_->script.path = name;
    // `trace` conditions and the search for faults must not see lines of an earlier game. The game
    // itself boots with the first line that needs it.
    Trace::Clear();
}

ScriptSession::~ScriptSession() {
    // This runs before impl_ is released, so the game ends while its player still exists.
    if (Game::Running()) Game::Kill();
}

int ScriptSession::Run(const std::string& text, std::string& message) {
    std::string error;
    ScriptLine line;
    // Lines are numbered from 1 by how many are stored. A line that does not parse is not stored,
    // so the next one takes the same number.
    if (!ParseLine(text, static_cast<int>(impl_->script.lines.size()) + 1, line, error)) {
        message = impl_->script.path + ":" + std::to_string(impl_->script.lines.size() + 1) + ": " + error;
        return 2;
    }
    // Stored before it runs, because the player keeps a pointer to the line; one that then fails
    // stays in the script.
    impl_->script.lines.push_back(line);
    Outcome r = impl_->player.RunLine(impl_->script, impl_->script.lines.back());
    message = r.message;
    return r.code;
}

bool StopRequested() { return stopSignal != 0; }

void CatchStopSignals() {
    // This replaces the default action, which would end the process at once and skip the removal
    // of the scratch folder.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

// Plays the scripts one after another and returns the worst code, so results 1, 2, 0 give 2. A
// script that does not parse is passed over and the rest still play; a save folder that cannot be
// had ends the whole call.
int PlayScripts(const std::vector<std::string>& paths, const PlayOptions& options) {
    CatchStopSignals();
    if (options.quiet) Trace::SetSink(nullptr);
    if (!options.lang.empty()) SystemLanguage::SetOverride(options.lang);
    int worst = 0;
    ScratchSaves scratch;
    for (const std::string& path : paths) {
        Script script;
        std::string error;
        if (!ParseScript(path, script, error)) {
            std::cerr << error << "\n";
            worst = 2;
            continue;
        }
        // With a folder given by the caller, each script finds the saves the one before it left
        // there.
        bool fresh = options.saveDir.empty();
        std::string why;
        std::string dir = fresh ? scratch.Next(why) : options.saveDir;
        if (dir.empty() || (!fresh && !UsableDir(dir, why))) {
            std::cerr << path << ":0: " << why << "\n";
            return 2;
        }
        // A fresh game sees the system's language and a 9:16 screen, whatever the last
        // script's `lang` and `screen` lines said.
        SystemLanguage::SetOverride(options.lang);
        Runtime::Get().screenWidth = 1080;
        Runtime::Get().screenHeight = 1920;
        Trace::Clear();
        Outcome r;
        Prefs::SetDurable(!fresh);  // a fresh folder goes with the script
        {
            Player player(options, dir);
            r = player.Run(script);
        }
        // This must come before the next turn of the loop, which empties the folder the game was
        // using.
        if (Game::Running()) Game::Kill();  // the run is over; nothing more reaches the disk
        Prefs::SetDurable(true);
        // Flushed so that what was printed on stdout comes out before the message on stderr when
        // both go to the same place.
        std::fflush(stdout);
        if (r.code != 0) std::cerr << r.message << "\n";
        worst = std::max(worst, r.code);
        // A plain failure does not keep the remaining scripts from playing; a signal does, and so
        // does any non-zero result under untilFault.
        if (stopSignal || (options.untilFault && r.code != 0)) break;
    }
    return worst;
}
