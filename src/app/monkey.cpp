/*
 * Plays the game with seeded random input, one forked process per seed, and checks its rules after
 * each accepted line. Chooser picks lines from what can be touched now, Run feeds them to a script
 * session, and Checker compares the trace and the store with what it expects. A fault ends the
 * seed's play; its lines are then replayed in fresh games with pieces left out, and the shortest
 * script found is written. The trace sink and the listening pointer are process-wide, so the
 * newest Run is the one that hears the game.
 */
#include "app/monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/boot.h"
#include "app/player.h"
#include "app/script.h"
#include "app/targets.h"
#include "platform/physics.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "platform/ui.h"

namespace fs = std::filesystem;

namespace {
// The longest a scene may leave a player with nothing to tap (the opening, an ending and a
// fade are far shorter).
constexpr double kLongestIdle = 60;

struct Fault {
    std::string what;  // empty: none
    // Explicit, so a Fault can be tested with `if (f)` but does not silently turn into a number.
    explicit operator bool() const { return !what.empty(); }
};

// Watches the trace as the game writes it: scenes, outcomes, and what each save wrote.
class Checker {
public:
    explicit Checker(std::string dir) : dir_(std::move(dir)) {}

    // Receives trace lines in the order they are written. A "save" line only sets a snapshot
    // aside, and the line after it decides: a "log" line with "Progress not saved" drops the
    // snapshot, any other line makes it the expected saved state. That decision comes first
    // because the new line may itself be a save with its own snapshot.
    void Heard(const std::string& line) {
        std::istringstream in(line);
        std::string time, kind, first;
        in >> time >> kind >> first;
        if (pending_) {
            // A save is only what it wrote when no error followed its line.
            if (!(kind == "log" && line.find("Progress not saved") != std::string::npos)) saved_ = *pending_;
            pending_.reset();
        }
        if (kind == "scene" || kind == "scene+") scenes_.insert(first);
        if (kind == "outcome" && (first == "clear" || first == "allclear")) ++finished_;
        if (kind == "save") pending_ = Prefs::All();
        // Unlike a save, a flush is accepted at once, without waiting for the next line.
        if (kind == "flush") saved_ = Prefs::All();
    }

    // After every line of the run.
    Fault Check(const std::string& command, double idleSeconds) {
        // The command is over and no error line followed the save, so it counts as written. This
        // has to happen before the kill check, which compares the disk with saved_.
        if (pending_) {
            saved_ = *pending_;
            pending_.reset();
        }
        // A kill is judged only by what reads back from the folder; the rules below are skipped
        // for that line.
        if (command == "kill") return AfterKill();
        if (!Prefs::Path().empty()) {
            if (Prefs::HasKey("STAGE")) {
                int stage = Prefs::GetInt("STAGE");
                if (stage < 1 || stage > 30) return {"\"STAGE\" is " + std::to_string(stage) + ", outside 1 to 30"};
                // STAGESUM may equal STAGE but not be lower: 7 with 7 passes, 7 with 5 is a fault.
                // A store without STAGESUM passes.
                if (Prefs::HasKey("STAGESUM") && Prefs::GetInt("STAGESUM") < stage)
                    return {"\"STAGESUM\" " + std::to_string(Prefs::GetInt("STAGESUM")) + " is below \"STAGE\" " +
                            std::to_string(stage)};
            }
        }
        auto sum = saved_.find("STAGESUM");
        if (sum != saved_.end()) {
            // savedSum_ is a high-water mark that starts at 0. Saved sums of 3, 5, 5 pass, while
            // 3, 5, 4 is a fault. When the key is absent the mark stays, so a later lower value is
            // still noticed.
            if (sum->second < savedSum_)
                return {"the saved \"STAGESUM\" went down from " + std::to_string(savedSum_) + " to " +
                        std::to_string(sum->second)};
            savedSum_ = sum->second;
        }
        if (idleSeconds > kLongestIdle) {
            Scene* s = Runtime::Get().Active();
            return {"nothing to tap or drag for " + std::to_string(static_cast<int>(idleSeconds)) + " s in " +
                    (s ? s->name : std::string("no scene"))};
        }
        return {};
    }

    const std::set<std::string>& Scenes() const { return scenes_; }
    long Finished() const { return finished_; }

private:
    // The process died: what the next start reads must be what was last saved.
    Fault AfterKill() {
        // Keeps the checker's own opening and closing of the store out of the trace it is
        // listening to.
        Trace::SetEnabled(false);
        Prefs::Open(dir_);
        auto now = Prefs::All();
        Prefs::Close();
        Trace::SetEnabled(true);
        // The comparison runs one way: each saved key must read back with its value, but extra
        // keys on disk are let through.
        for (const auto& [key, value] : saved_) {
            auto it = now.find(key);
            if (it == now.end()) return {"the saved \"" + key + "\" was lost by a kill"};
            if (it->second != value)
                return {"the saved \"" + key + "\" " + std::to_string(value) + " read back as " +
                        std::to_string(it->second) + " after a kill"};
        }
        return {};
    }

    std::string dir_;
    // What the folder is expected to hold. It outlives kills and restarts within a run, so later
    // starts are held to it as well.
    std::map<std::string, int> saved_;
    // Optional rather than an empty map, because a save of an empty store differs from no save
    // waiting.
    std::optional<std::map<std::string, int>> pending_;
    int savedSum_ = 0;
    std::set<std::string> scenes_;
    long finished_ = 0;
};

// Points into the current Run and is null when none is listening, which is why the sink tests it.
Checker* listening = nullptr;

// One game played line by line in its own save folder, checked after each line.
class Run {
public:
    Run(const PlayOptions& play, const std::string& name)
        : dir_(MakeDir()), session_(play, dir_, name), checker_(dir_) {
        listening = &checker_;
        Trace::SetSink([](const std::string& line) {
            if (listening) listening->Heard(line);
        });
    }
    ~Run() {
        // Cleared before the members are destroyed, so a late trace line cannot reach a checker
        // that is gone.
        listening = nullptr;
        Trace::SetSink(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Plays a line; `invalid` when it no longer fits the game (a shrunk script's leftovers).
    Fault Line(const std::string& line, bool& invalid, double idleSeconds) {
        std::string message;
        int code = session_.Run(line, message);
        invalid = code != 0;
        Trace::Clear();  // heard already; keeps a long run's memory flat
        // A refused line is not checked and yields no fault here; Play and Replay each decide what
        // the refusal means.
        if (invalid) return {};
        // `tap "Start"` gives "tap". For a bare "kill" find returns npos, and substr then takes
        // the whole line.
        std::string command = line.substr(0, line.find(' '));
        return checker_.Check(command, idleSeconds);
    }

    // False when the folder could not be made. The session was then built with an empty folder
    // name, so this is to be asked before the first Line.
    bool Ok() const { return !dir_.empty(); }
    const Checker& checker() const { return checker_; }

private:
    static std::string MakeDir() {
        std::string tmp = Paths::ScratchDir();
        if (tmp.empty()) return {};
        std::string tmpl = (fs::path(tmp) / "mewdrift-monkey-XXXXXX").string();
        return mkdtemp(tmpl.data()) ? tmpl : std::string();
    }

    // Declared first because members are initialised in declaration order and the two below are
    // built from this path.
    std::string dir_;
    ScriptSession session_;
    Checker checker_;
};

struct Reach {
    std::string name;
    bool draggable = false;
};

// Either a live, interactable button or another active component that takes the pointer itself.
// Draggable applies only the second test, so a plain button is tapped but not offered as an item
// to drag.
bool Tappable(const GameObject& o) {
    if (auto* b = o.GetComponent<Button>(); b && b->IsActiveAndEnabled() && b->interactable) return true;
    for (auto* c : o.GetComponents<Component>())
        if (c->IsActiveAndEnabled() && c->TakesPointer()) return true;
    return false;
}

bool Draggable(const GameObject& o) {
    for (auto* c : o.GetComponents<Component>())
        if (c->IsActiveAndEnabled() && c->TakesPointer()) return true;
    return false;
}

// A name the script runner finds this very object by, or "".
std::string NameOf(GameObject& o) {
    // Tries the full path, then the bare name, and accepts one only if the lookup leads back to
    // this object. If two objects share both, the one the lookup does not return gets "" and the
    // callers leave it out.
    std::string why;
    for (const std::string& name : {o.Path(), o.name})
        if (FindTarget(name, why) == &o) return name;
    return {};
}

// What a finger could touch now: active, on screen, and not covered by anything.
std::vector<Reach> Reachable() {
    std::vector<Reach> out;
    auto& rt = Runtime::Get();
    std::vector<Scene*> scenes;
    for (auto& s : rt.Loaded()) scenes.push_back(s.get());
    // Kept objects live outside the loaded scenes but can be touched as well.
    scenes.push_back(&rt.Kept());
    for (Scene* s : scenes)
        for (GameObject* o : s->Objects()) {
            if (!o->activeInHierarchy() || !Tappable(*o)) continue;
            Vec2 p = TapPoint(*o);
            // Only the tap point is tested, so an object covered just there is left out even if
            // its edges show.
            if (!OnScreen(p) || rt.HitTest(p) != o) continue;
            std::string name = NameOf(*o);
            if (!name.empty()) out.push_back({name, Draggable(*o)});
        }
    return out;
}

// Where a dragged item may be let go: the trigger areas on screen, by name.
std::vector<std::string> DropPlaces() {
    std::vector<std::string> out;
    for (auto& s : Runtime::Get().Loaded())
        for (GameObject* o : s->Objects()) {
            auto* c = o->GetComponent<Collider2D>();
            // There is no hit test here, so a drop area lying beneath something else still counts.
            if (!c || !c->isTrigger || !o->activeInHierarchy() || !OnScreen(TapPoint(*o))) continue;
            std::string name = NameOf(*o);
            if (!name.empty()) out.push_back(name);
        }
    return out;
}

// The generator is the only state, so one seed and the same course of play give the same lines.
// Adding, removing or reordering a draw changes the later choices of existing seeds.
class Chooser {
public:
    explicit Chooser(unsigned seed) : rng_(seed) {}

    // The next few lines a player might do now.
    std::vector<std::string> Next() {
        if (!Game::Running()) return {"boot"};  // after a kill or a quit: the player starts it again
        std::vector<Reach> reach = Reachable();
        // One draw picks the action by bands: 0.50 tap, 0.16 drag, 0.03 long press, 0.285 wait,
        // 0.015 background, 0.006 kill and the last 0.004 quit. A draw of 0.70, for example,
        // waits.
        double r = Unit();
        // Comes before the bands because Pick needs a non-empty list.
        if (reach.empty()) return {Wait()};
        if (r < 0.50) return {"tap " + Quoted(Pick(reach).name)};
        if (r < 0.66) {
            std::vector<Reach> items;
            for (auto& c : reach)
                if (c.draggable) items.push_back(c);
            if (items.empty()) return {"tap " + Quoted(Pick(reach).name)};
            std::vector<std::string> places = DropPlaces();
            // Even with drop places on screen, one drag in five aims at a touchable object
            // instead. The second draw is skipped when there are no places.
            std::string to = places.empty() || Unit() < 0.2 ? Pick(reach).name : Pick(places);
            return {"drag " + Quoted(Pick(items).name) + " to " + Quoted(to)};
        }
        if (r < 0.69) return {"press " + Quoted(Pick(reach).name), Wait(), "release"};
        if (r < 0.975) return {Wait()};
        if (r < 0.99) return {"background", "wait 0.1", "foreground"};
        if (r < 0.996) return {"kill"};
        return {"quit"};
    }

private:
    static std::string Quoted(const std::string& s) { return Trace::Quote(s); }
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        // v must not be empty: size() - 1 would wrap round to a huge index.
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng_)];
    }
    std::string Wait() {
        static const char* waits[] = {"0.05", "0.2", "0.5", "1", "2", "4"};
        return std::string("wait ") + waits[std::uniform_int_distribution<int>(0, 5)(rng_)];
    }
    std::mt19937 rng_;
};

// Used for the first run and for each replay alike, since a shortened script is only comparable
// under the same seed.
PlayOptions PlayFor(unsigned seed) {
    PlayOptions p;
    p.quiet = true;
    p.seed = seed;
    p.seeded = true;
    return p;
}

// Plays `lines` in a fresh game: the fault it ends in, and whether every line still fit.
Fault Replay(const std::vector<std::string>& lines, unsigned seed, bool& fits) {
    Run run(PlayFor(seed), "shrink");
    fits = true;
    double idle = 0, last = 0;
    for (const std::string& line : lines) {
        bool invalid = false;
        double before = Runtime::Get().time;
        Fault f = run.Line(line, invalid, idle);
        if (invalid) {
            fits = false;
            return {};
        }
        if (f) return f;
        double spent = Runtime::Get().time - before;
        // Idle time adds up only while the game runs with nothing to touch, and a clock that went
        // backwards resets it. The total is judged on the following line: 58 s idle and a "wait 4"
        // make 62, which the next line reports. Play keeps the same count, so both must change
        // together.
        idle = Game::Running() && Reachable().empty() && spent >= 0 ? idle + spent : 0;
        last = spent;
    }
    (void)last;
    return {};
}

// The fault's kind: its message up to the first number, so a shrunk run may differ in them.
std::string KindOf(const std::string& what) { return what.substr(0, what.find_first_of("0123456789")); }

// Drops chunks of lines while the same kind of fault still comes (delta debugging).
std::vector<std::string> Shrink(std::vector<std::string> lines, unsigned seed, const Fault& fault) {
    const std::string kind = KindOf(fault.what);
    // Each try replays a whole game, so the number of tries is capped.
    int budget = 300;
    // Ten lines are tried in chunks of 5, 2 and 1. The break below ends the loop after the pass
    // with single lines.
    for (size_t chunk = std::max<size_t>(1, lines.size() / 2); chunk >= 1 && budget > 0; chunk /= 2) {
        for (size_t at = 0; at < lines.size() && budget > 0;) {
            std::vector<std::string> fewer;
            fewer.insert(fewer.end(), lines.begin(), lines.begin() + static_cast<long>(at));
            // The last chunk may reach past the end, so its far edge is clamped to the size.
            fewer.insert(fewer.end(), lines.begin() + static_cast<long>(std::min(at + chunk, lines.size())), lines.end());
            bool fits = false;
            --budget;
            Fault f = Replay(fewer, seed, fits);
            // On success `at` stays put, because the next chunk has moved into its place: with a b
            // c d and chunk 2, dropping a b leaves c d at 0. A different kind of fault does not
            // count, or the script could drift to another problem.
            if (fits && f && KindOf(f.what) == kind)
                lines = std::move(fewer);
            else
                at += chunk;
        }
        if (chunk == 1) break;
    }
    return lines;
}

// One process's results. A child sends them as text on its pipe and the parent adds them up.
struct Tally {
    long events = 0;
    long finished = 0;
    int faults = 0;
    std::set<std::string> scenes;
};

void WriteScript(const fs::path& file, const std::vector<std::string>& lines, unsigned seed, const std::string& what) {
    std::ofstream out(file);
    // Both header lines start with '#', so the file can be played as it is. The replay command
    // names the file without its folder.
    out << "# mewdrift monkey, seed " << seed << ": " << what << "\n";
    out << "# replay: mewdrift play --seed " << seed << " " << file.filename().string() << "\n";
    for (const auto& l : lines) out << l << "\n";
}

// One seed's run, in this process. Returns 0, or 1 with the fault's script written.
int Play(const MonkeyOptions& o, unsigned seed, long events, Tally& tally) {
    std::vector<std::string> lines;
    // Blank lines and comments are left out here, so only lines that do something count as events.
    if (!o.from.empty()) {
        std::ifstream in(o.from);
        for (std::string l; std::getline(in, l);) {
            auto first = l.find_first_not_of(" \t\r");
            if (first != std::string::npos && l[first] != '#') lines.push_back(l);
        }
    }
    fs::path running = fs::path(o.out) / ("monkey-seed" + std::to_string(seed) + ".running.play");
    std::ofstream log(running);  // what was played so far, should the process die
    Chooser chooser(seed);
    Run run(PlayFor(seed), "monkey");
    if (!run.Ok()) {
        std::fprintf(stderr, "mewdrift monkey: no temporary folder to play in\n");
        return 2;
    }
    std::vector<std::string> played;
    double idle = 0;
    Fault fault;
    auto play = [&](const std::string& line) {
        // Written and flushed before the line is played, so if it brings the process down, it is
        // the last one in the log.
        log << line << "\n" << std::flush;
        played.push_back(line);
        bool invalid = false;
        double before = Runtime::Get().time;
        fault = run.Line(line, invalid, idle);
        if (invalid && !fault) fault = {"the script runner refused its own line: " + line};
        double spent = Runtime::Get().time - before;
        idle = Game::Running() && Reachable().empty() && spent >= 0 ? idle + spent : 0;
        ++tally.events;
    };
    for (const std::string& l : lines)
        if (!fault) play(l);
    // Lines from the --from script count towards the total too. The limit is tested between
    // batches, so a press, wait, release begun on the last event runs two over.
    while (!fault && tally.events < events && !StopRequested()) {
        for (const std::string& l : chooser.Next()) {
            if (fault) break;
            play(l);
        }
        // Events advance by one to three per batch, so an exact multiple may be stepped over: 1999
        // plus 3 is 2002, whose remainder 2 still passes. Batches of one line can print more than
        // once.
        if (!o.quiet && tally.events % 2000 < 3 && tally.events >= 2000)
            std::fprintf(stderr, "monkey seed %u: %ld/%ld events, %zu scenes, %ld stages finished\n", seed,
                         tally.events, events, run.checker().Scenes().size(), run.checker().Finished());
    }
    tally.scenes.insert(run.checker().Scenes().begin(), run.checker().Scenes().end());
    tally.finished += run.checker().Finished();
    log.close();
    std::error_code ec;
    fs::remove(running, ec);
    if (!fault) return 0;
    ++tally.faults;
    std::fprintf(stderr, "monkey seed %u: FAULT after %zu lines: %s; shrinking...\n", seed, played.size(),
                 fault.what.c_str());
    std::vector<std::string> shortest = Shrink(played, seed, fault);
    fs::path file = fs::path(o.out) / ("monkey-seed" + std::to_string(seed) + ".play");
    WriteScript(file, shortest, seed, fault.what);
    std::fprintf(stderr, "monkey seed %u: %zu lines reproduce it: %s\n", seed, shortest.size(), file.c_str());
    return 1;
}
}  // namespace

int RunMonkey(const MonkeyOptions& o) {
    Prefs::SetDurable(false);  // every game plays in a temporary folder removed after it
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec) {
        std::fprintf(stderr, "mewdrift monkey: cannot make %s (%s)\n", o.out.c_str(), ec.message().c_str());
        return 2;
    }
    CatchStopSignals();
    int jobs = std::max(1, o.jobs);
    // Rounded up so that the jobs together reach the total: 10000 events over 3 jobs give 3334
    // each, 10002 in all.
    long perJob = (o.events + jobs - 1) / jobs;
    struct Child {
        pid_t pid;
        unsigned seed;
        int pipe;
    };
    std::vector<Child> children;
    for (int j = 0; j < jobs; ++j) {
        unsigned seed = o.seed + static_cast<unsigned>(j);
        int fds[2];
        if (::pipe(fds) != 0) return 2;
        // Text still buffered at the fork would be copied into the child and come out twice.
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid < 0) return 2;
        if (pid == 0) {
            // A child plays one seed and reports its tally on the pipe.
            ::close(fds[0]);
            Tally t;
            int code = Play(o, seed, perJob, t);
            std::ostringstream out;
            out << t.events << " " << t.finished << " " << t.faults << "\n";
            for (auto& s : t.scenes) out << s << "\n";
            std::string text = out.str();
            if (::write(fds[1], text.data(), text.size()) < 0) code = 2;
            ::close(fds[1]);
            // _exit does not flush stdio, so it is done by hand. A fault found in play leaves as
            // 10, which keeps it apart from the 1 a failing process may exit with.
            std::fflush(nullptr);
            ::_exit(code == 1 ? 10 : code);
        }
        ::close(fds[1]);
        children.push_back({pid, seed, fds[0]});
    }
    Tally all;
    int worst = 0;
    for (Child& c : children) {
        std::string text;
        char buf[4096];
        // Reads to end of file, which comes only because the parent closed its own copy of the
        // write end after the fork. Reading before waitpid lets a child with a long tally finish
        // writing.
        for (ssize_t n; (n = ::read(c.pipe, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
        ::close(c.pipe);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        std::istringstream in(text);
        // A child that died before reporting sends nothing, so its counts stay at 0.
        long events = 0, finished = 0;
        int faults = 0;
        in >> events >> finished >> faults;
        all.events += events;
        all.finished += finished;
        all.faults += faults;
        for (std::string s; in >> s;) all.scenes.insert(s);
        bool clean = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 10);
        if (!clean) {
            // A crash or a sanitizer report: the lines played so far are the reproduction.
            ++all.faults;
            // The running log is still there if the child died while playing, and renaming it
            // keeps a later run of the same seed from overwriting it.
            fs::path running = fs::path(o.out) / ("monkey-seed" + std::to_string(c.seed) + ".running.play");
            fs::path crash = fs::path(o.out) / ("monkey-seed" + std::to_string(c.seed) + "-crash.play");
            fs::rename(running, crash, ec);
            std::fprintf(stderr, "monkey seed %u: the game died (%s %d); replay %s with --seed %u\n", c.seed,
                         WIFSIGNALED(status) ? "signal" : "exit", WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                         crash.c_str(), c.seed);
            worst = 1;
        } else if (WEXITSTATUS(status) == 10) {
            worst = 1;
        }
    }
    std::printf("monkey: %ld events over %d seed%s from %u, %zu scenes visited, %ld stages finished, %d fault%s\n",
                all.events, jobs, jobs == 1 ? "" : "s", o.seed, all.scenes.size(), all.finished, all.faults,
                all.faults == 1 ? "" : "s");
    // 1 if any seed faulted or died, otherwise 0.
    return worst;
}
