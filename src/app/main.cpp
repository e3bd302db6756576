// mewdrift: the game in a window, or headless and scripted.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/inspect.h"
#include "app/monkey.h"
#include "app/numbers.h"
#include "app/player.h"
#include "app/recorder.h"
#include "app/shots.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {
// Goes to stdout with exit 0 when asked for, and to stderr with exit 2 through Usage.
const char* kUsage = R"(usage:
  mewdrift [--lang ja|en]            play in a window
           [--frames N] [--tour]     quit after N frames; visit every scene once and quit
           [--scene NAME|INDEX]      start in this scene (benchmarks)
           [--until-drawn]           quit once a frame shows every sprite (benchmarks)
           [--record FILE.play]      write the session as a script that replays it
  mewdrift play [options] SCRIPT...  run scripts headless; prints the trace
  mewdrift shots DIR                 render every scene to DIR/NN-Name.png, no display needed
  mewdrift inspect SCENE             list a scene's objects (SCENE: name or build index)
  mewdrift monkey [options]          a seeded random player that checks the game as it plays:
      --seed N     the first seed (default 1)     --events M   how many steps in all (10000)
      --jobs J     seeds N .. N+J-1 side by side  --from FILE  a script played first
      --out DIR    where the script of a fault is written (default ./monkey)
  mewdrift --help | --version

play options:
  --lang ja|en      the system language the app sees
  --save-dir DIR    use DIR as the save folder (default: a fresh one per script)
  --seed N          seed the random numbers
  --fps N           frames per second of simulated time (default 60)
  --shots DIR       where "shot FILE.png" lines write
  --quiet           print no trace
  --until-fault     stop at the first error the game logs ("log error" in the trace) or the
                    first failed expectation, and say at which line (exit 1)

script lines ('#' starts a comment):
  lang ja|en | pref KEY VALUE | boot | load NAME|INDEX
  tap TARGET | press TARGET | moveto TARGET | release | drag TARGET to TARGET
  tap X Y | press X Y | moveto X Y   at a point in design units (origin at the centre, y up)
  wait SECONDS | until CONDITION within SECONDS | ads finished|skipped|failed|unready
  background | foreground | quit | kill | expect CONDITION | shot FILE.png
  seed N (as --seed N)
  screen WIDTH HEIGHT (the screen's size in pixels, 1080 1920 until set; shots draw at it)
conditions:
  scene NAME | active TARGET | inactive TARGET | text TARGET "..." | sprite TARGET PATH
  pref KEY VALUE | at TARGET X Y | anim TARGET PARAM true|false | trace "..." | no-trace "..."
TARGET: an object name, a path A/B, or @Operation / @Operation(arg): the active object
whose tap calls it.

exit codes: 0 every expectation held, 1 one failed, 2 a script or usage error.
trace lines: "<seconds> <kind> <args>", e.g. "2.017 scene Stage1 3", "3.050 sfx 4".
)";

// Returns the exit code, so a caller can report and leave in one `return Usage(...)`. An empty
// problem prints the usage text alone.
int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "mewdrift: %s\n", Printable(problem).c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

// Declared ahead because main calls it. The definition sits in the second unnamed namespace block,
// which is the same namespace within one source file.
int Run(const std::vector<std::string>& args);
}  // namespace

// No exception leaves the program: whatever failed is said in one line, with exit 2.
int main(int argc, char** argv) {
    try {
        // The program's own name is dropped, so args[0] is the command or the first option.
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mewdrift: %s\n", Printable(e.what()).c_str());
    } catch (...) {
        std::fprintf(stderr, "mewdrift: an unexpected failure\n");
    }
    // Reached only from the catch blocks, since the try block returns Run's own code.
    return 2;
}

namespace {
int Run(const std::vector<std::string>& args) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        std::printf("mewdrift %s\n", MEWDRIFT_VERSION);
        return 0;
    }
    // No arguments, or an option first, means the window. rfind with position 0 tests only the
    // start of the string, so "--tour" matches while "play" goes on to the commands below.
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        Render::WindowOptions w;
        std::string record;
        std::string scene;
        for (size_t i = 0; i < args.size(); ++i) {
            // Each condition also checks its value, so a missing or bad one falls through to the
            // last branch: `--lang fr` is reported as an unknown option.
            if (args[i] == "--lang" && i + 1 < args.size() && (args[i + 1] == "ja" || args[i + 1] == "en"))
                w.lang = args[++i];
            else if (args[i] == "--frames" && i + 1 < args.size() && ParseInt(args[i + 1], 1, 1 << 30, w.frames))
                ++i;
            else if (args[i] == "--tour")
                w.tour = true;
            else if (args[i] == "--until-drawn")
                w.untilDrawn = true;
            else if (args[i] == "--scene" && i + 1 < args.size() && !args[i + 1].empty())
                scene = args[++i];
            else if (args[i] == "--record" && i + 1 < args.size() && !args[i + 1].empty())
                record = args[++i];
            else
                return Usage("unknown option " + args[i]);
        }
        // The scene is resolved after Boot because the build list is registered there. Boot has by
        // then loaded scene 0, so an unknown name simply leaves that one showing. The string is
        // captured by value, so the hook carries its own copy.
        w.boot = [scene] {
            Game::Boot();
            if (scene.empty()) return;
            bool numeric = scene.find_first_not_of("0123456789") == std::string::npos;
            int index = numeric ? std::atoi(scene.c_str()) : BuildList::IndexOf(scene);
            if (BuildList::BuilderOf(index))
                Runtime::Get().LoadNow(index);
            else
                std::fprintf(stderr, "mewdrift: no scene %s; staying on the title\n", Printable(scene).c_str());
        };
        w.quit = Game::Quit;
        // Past this point the session is being recorded, and the boot and quit hooks set above are
        // replaced.
        if (record.empty()) return Render::RunWindow(w);
        // A session starts where a player's does: a script has no way to the benchmarks' hooks.
        if (w.tour || w.untilDrawn || !scene.empty()) return Usage("--record plays a session from the title, alone");
        // Both hooks below hold a reference to this local. That works because RunWindow is called,
        // and returns, while it is still in scope.
        ScriptRecorder recorder;
        std::string why;
        if (!recorder.Open(record, why)) return Usage(why);
        // Gives the window the seed the recorder holds, so the two work from the same number.
        w.seed = recorder.Seed();
        w.recorder = &recorder;
        w.boot = [&recorder] {
            // The recorder is told first, ahead of anything that Boot does, such as loading the
            // first scene. The quit hook keeps the same order.
            recorder.Booting();
            Game::Boot();
        };
        w.quit = [&recorder] {
            recorder.Quitting();
            Game::Quit();
        };
        int code = Render::RunWindow(w);
        if (!recorder.Wrote()) std::remove(record.c_str());  // no window: nothing was played
        return code;
    }
    const std::string& cmd = args[0];
    if (cmd == "play") {
        PlayOptions o;
        std::vector<std::string> scripts;
        for (size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Returns the argument after the current one and moves i onto it, or returns null at
            // the end of the line. With `--seed 7 a.play` the loop therefore goes on at a.play.
            // The value is not inspected here: `--save-dir --quiet` takes "--quiet" as the folder.
            // The pointer refers to a string in args, so it stays valid for the whole loop.
            auto value = [&](const char* name) -> const char* {
                if (i + 1 >= args.size()) return nullptr;
                (void)name;
                return args[++i].c_str();
            };
            if (a == "--quiet") {
                o.quiet = true;
            } else if (a == "--until-fault") {
                o.untilFault = true;
            } else if (a == "--lang") {
                const char* v = value("--lang");
                // strcmp gives nonzero for a difference, so the value is refused only when it
                // differs from both names.
                if (!v || (std::strcmp(v, "ja") && std::strcmp(v, "en"))) return Usage("--lang takes ja or en");
                o.lang = v;
            } else if (a == "--save-dir") {
                const char* v = value("--save-dir");
                if (!v || !*v) return Usage("--save-dir takes a folder");
                o.saveDir = v;
            } else if (a == "--seed") {
                const char* v = value("--seed");
                int seed = 0;
                if (!v || !ParseInt(v, 0, 2147483647, seed)) return Usage("--seed takes a number");
                o.seed = static_cast<unsigned>(seed);
                // A separate flag is needed because 0 is itself an accepted seed.
                o.seeded = true;
            } else if (a == "--fps") {
                const char* v = value("--fps");
                // Parsed straight into the option, so without --fps the value PlayOptions starts
                // with is kept.
                if (!v || !ParseInt(v, 1, 1000, o.fps)) return Usage("--fps takes a number from 1 to 1000");
            } else if (a == "--shots") {
                const char* v = value("--shots");
                if (!v || !*v) return Usage("--shots takes a folder");
                o.shotsDir = v;
            } else if (a.rfind("--", 0) == 0) {
                return Usage("unknown option " + a);
            } else {
                // Only a leading "--" marks an option; anything else, even "-x", is taken as a
                // script path. Scripts and options may be mixed, and the scripts keep their order.
                scripts.push_back(a);
            }
        }
        if (scripts.empty()) return Usage("play needs at least one script");
        return PlayScripts(scripts, o);
    }
    if (cmd == "monkey") {
        MonkeyOptions m;
        for (size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Only a look ahead: i does not move here. Options that use the value reach the ++i at
            // the end of the loop, while --quiet avoids it with continue.
            const char* v = i + 1 < args.size() ? args[i + 1].c_str() : nullptr;
            int n = 0;
            long long big = 0;
            if (a == "--seed" && v && ParseInt(v, 0, 2147483647, n)) {
                m.seed = static_cast<unsigned>(n);
            } else if (a == "--events" && v && ParseInt(v, 1LL, 1000000000LL, big)) {
                // The upper limit of 1000000000 fits a 32-bit long, so the cast loses nothing on
                // any platform.
                m.events = static_cast<long>(big);
            } else if (a == "--jobs" && v && ParseInt(v, 1, 64, m.jobs)) {
            } else if (a == "--from" && v && *v) {
                m.from = v;
            } else if (a == "--out" && v && *v) {
                m.out = v;
            } else if (a == "--quiet") {
                m.quiet = true;
                continue;
            } else {
                // Values out of range land here too: `--jobs 65` is reported as a bad option
                // because 64 is the most accepted.
                return Usage("monkey: bad option " + a);
            }
            ++i;
        }
        return RunMonkey(m);
    }
    if (cmd == "shots") {
        // Two counts the command itself plus exactly one operand.
        if (args.size() != 2) return Usage("shots takes one folder");
        return RunShots(args[1]);
    }
    if (cmd == "inspect") {
        if (args.size() != 2) return Usage("inspect takes one scene");
        return InspectScene(args[1]);
    }
    return Usage("unknown command " + cmd);
}
}  // namespace
