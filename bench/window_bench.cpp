// The window backend against bare SDL2, side by side in one run. Each benchmark
// alternates the game and the bare program and reports the ratio with its target:
//
//   BM_Frame200SpritesAnd20Texts  one 1080 x 1920 frame drawn offscreen by the painter
//                                 vs a bare loop copying the same cached textures (<= 1.3)
//   BM_StartToFirstFrame          process start to the title's first presented frame
//                                 vs bare_sdl (video, image, ttf, one frame) (<= 1.5)
//   BM_PeakMemoryEveryScene       peak resident memory after visiting every scene once
//                                 vs bare_sdl (<= 1.5): the window (--tour) vs a bare
//                                 window, and headless (play, shots) vs a bare software
//                                 renderer over a surface
//
// Start-up and memory run under SDL's offscreen video driver, so no display is needed.
// The game runs with its own cache, data and config folders under a temporary folder,
// warmed by one run first: the sprite cache is filled once per machine, as in use.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/trace.h"
#include "platform/ui.h"
#include "platform/window/fonts.h"
#include "platform/window/offscreen.h"
#include "scenes/registry.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---------------------------------------------------------------------------------------
// One frame of 200 sprites and 20 texts.

std::vector<std::string> KitSprites() {
    std::vector<std::string> paths;
    fs::path root = fs::path(Paths::AssetsDir());
    for (auto& e : fs::recursive_directory_iterator(root / "kit")) {
        if (e.path().extension() != ".svg" || e.path().parent_path().filename() == "bg") continue;
        paths.push_back(fs::relative(e.path(), root).replace_extension().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A busy stage: a street behind, 199 props, cats and items over it (some scaled, some
// mirrored, some half transparent), a UI layer with 20 captions in both languages.
void BuildBusyFrame(Scene& s) {
    s.Create("Camera").AddComponent<Camera>()->orthographicSize = 960;
    std::vector<std::string> kit = KitSprites();
    std::mt19937 rng(7);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    GameObject& street = s.Create("street");
    street.AddComponent<Image>()->SetSprite("kit/bg/street_day");
    for (int i = 0; i < 199; ++i) {
        GameObject& o = s.Create("sprite" + std::to_string(i));
        o.localPosition = {uniform(-480, 480), uniform(-900, 900), 0};
        float k = i % 5 == 0 ? uniform(0.5f, 1.5f) : 1;
        o.localScale = {i % 7 == 0 ? -k : k, k, 1};
        Image* img = o.AddComponent<Image>();
        img->SetSprite(kit[static_cast<size_t>(i) % kit.size()]);
        if (i % 11 == 0) img->color.a = 0.6f;
    }
    GameObject& ui = s.Create("Canvas");
    ui.AddComponent<Canvas>()->sortOrder = 10;
    const char* words[] = {"Help find the lost kitten!", "迷子の子猫をさがして", "STAGE 12", "ヒント",
                           "Tap the box twice", "ねこがいました。"};
    for (int i = 0; i < 20; ++i) {
        GameObject& o = s.Create("caption" + std::to_string(i), &ui);
        o.localPosition = {uniform(-300, 300), -900 + i * 90.0f, 0};
        o.size = {600, 90};
        Text* t = o.AddComponent<Text>();
        t->text = words[i % 6];
        t->fontSize = 36 + (i % 4) * 12;
        t->bold = i % 3 == 0;
        t->wrap = true;
        t->color = {0.23f, 0.18f, 0.18f, 1};
    }
}

void BM_Frame200SpritesAnd20Texts(benchmark::State& state) {
    Trace::SetSink(nullptr);
    Runtime::Get().Reset();
    BuildList::Clear();
    BuildList::Register(0, "BusyFrame", BuildBusyFrame);
    Runtime::Get().LoadNow(0);
    Runtime::Get().Frame(1.0 / 60);
    Offscreen* o = Offscreen::For(1080, 1920);
    if (!o) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    std::vector<Painter::Copy> copies;
    o->Draw();  // rasterizes and caches every sprite and text
    o->painter().Record(&copies);
    o->Draw();
    o->painter().Record(nullptr);
    SDL_Renderer* r = o->renderer();
    auto bare = [&] {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Painter::Copy& c : copies) {
            SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(c.texture, c.mod.a);
            // Opaque textures are made unblended; one that fades is blended meanwhile.
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(c.texture, &blend);
            bool fading = blend == SDL_BLENDMODE_NONE && c.mod.a < 255;
            if (fading) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, 0, nullptr, c.flip);
            if (fading) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        }
        SDL_RenderFlush(r);
    };
    double game = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        o->Draw();
        auto t1 = Clock::now();
        bare();
        auto t2 = Clock::now();
        game += Seconds(t0, t1);
        plain += Seconds(t1, t2);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["copies"] = static_cast<double>(copies.size());
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["bare_ms"] = plain / n * 1e3;
    state.counters["ratio"] = game / plain;
    state.counters["target"] = 1.3;
    Runtime::Get().Reset();
    BuildList::Clear();
}
BENCHMARK(BM_Frame200SpritesAnd20Texts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---------------------------------------------------------------------------------------
// Whole programs.

struct Run {
    double firstFrame = -1;  // seconds from the spawn to the program's "first frame" line
    double wall = 0;         // seconds from the spawn to its exit
    long peakKb = 0;         // peak resident set (runs through peak_rss)
    int status = -1;
};

struct Folders {
    fs::path root;
    std::vector<std::string> env;
    Folders() {
        std::string tmpl = (fs::temp_directory_path() / "mewdrift-bench-XXXXXX").string();
        root = ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::temp_directory_path();
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("XDG_", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0) continue;
            env.push_back(v);
        }
        for (const char* d : {"cache", "data", "config"}) fs::create_directories(root / d);
        env.push_back("XDG_CACHE_HOME=" + (root / "cache").string());
        env.push_back("XDG_DATA_HOME=" + (root / "data").string());
        env.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
        env.push_back("SDL_VIDEODRIVER=offscreen");
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Folders& Dirs() {
    static Folders f;
    return f;
}

// Runs a program with the benchmark's environment, its stdout read for a line starting
// with "first frame", its stderr dropped.
Run Spawn(const std::vector<std::string>& argv) {
    Run run;
    int out[2];
    if (::pipe(out) != 0) return run;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (auto& e : Dirs().env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    auto t0 = Clock::now();
    int rc = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return run;
    }
    std::string text;
    char buf[256];
    for (;;) {
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (run.firstFrame < 0 && text.find("first frame") != std::string::npos)
            run.firstFrame = Seconds(t0, Clock::now());
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.wall = Seconds(t0, Clock::now());
    run.status = status;
    if (auto at = text.rfind("peak_rss_kb "); at != std::string::npos) run.peakKb = std::atol(text.c_str() + at + 12);
    return run;
}

// The same, its peak memory measured by peak_rss.
Run SpawnMeasured(std::vector<std::string> argv) {
    argv.insert(argv.begin(), PEAK_RSS_BIN);
    return Spawn(argv);
}

bool Ok(const Run& r) { return WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0; }

std::string FontFile() {
    static std::string file = [] {
        Fonts::Prefetch();
        return Fonts::RegularFile();
    }();
    return file;
}

std::vector<std::string> Game(std::vector<std::string> args) {
    args.insert(args.begin(), MEWDRIFT_BIN);
    return args;
}
std::vector<std::string> Bare(const std::string& mode) {
    return {BARE_SDL_BIN, mode, FontFile(), (fs::path(Paths::AssetsDir()) / "Photo.jpg").string()};
}

void BM_StartToFirstFrame(benchmark::State& state) {
    if (FontFile().empty()) {
        state.SkipWithError("no font");
        return;
    }
    // Warm: the sprite cache, the font lookup, the page cache of the libraries.
    for (int i = 0; i < 2; ++i) {
        Spawn(Game({"--frames", "1"}));
        Spawn(Bare("window"));
    }
    std::vector<double> game, bare;
    for (auto _ : state) {
        Run g = Spawn(Game({"--frames", "1"}));
        Run b = Spawn(Bare("window"));
        if (!Ok(g) || !Ok(b) || g.firstFrame < 0 || b.firstFrame < 0) {
            state.SkipWithError("a program failed (is SDL's offscreen video driver there?)");
            return;
        }
        game.push_back(g.firstFrame);
        bare.push_back(b.firstFrame);
    }
    state.counters["game_ms"] = Median(game) * 1e3;
    state.counters["bare_ms"] = Median(bare) * 1e3;
    state.counters["ratio"] = Median(game) / Median(bare);
    state.counters["target"] = 1.5;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(21);

// A script that loads every scene of the build list and lets each run for a second.
std::string TourScript() {
    fs::path file = Dirs().root / "tour.play";
    BuildList::Clear();
    RegisterGameScenes();
    std::ofstream out(file);
    for (int index : BuildList::Indices()) out << "load " << index << "\nwait 1\n";
    BuildList::Clear();
    return file.string();
}

void BM_PeakMemoryEveryScene(benchmark::State& state) {
    if (FontFile().empty()) {
        state.SkipWithError("no font");
        return;
    }
    std::string script = TourScript(), shots = (Dirs().root / "shots").string();
    Spawn(Game({"--tour"}));  // warm the sprite cache at the window's sizes
    Spawn(Game({"shots", shots}));
    std::vector<double> window, bareWindow, play, shot, bareOff;
    for (auto _ : state) {
        Run g = SpawnMeasured(Game({"--tour"}));
        Run b = SpawnMeasured(Bare("window"));
        Run p = SpawnMeasured(Game({"play", "--quiet", script}));
        Run s = SpawnMeasured(Game({"shots", shots}));
        Run o = SpawnMeasured(Bare("offscreen"));
        for (const Run* r : {&g, &b, &p, &s, &o})
            if (!Ok(*r)) {
                state.SkipWithError("a program failed");
                return;
            }
        window.push_back(g.peakKb / 1024.0);
        bareWindow.push_back(b.peakKb / 1024.0);
        play.push_back(p.peakKb / 1024.0);
        shot.push_back(s.peakKb / 1024.0);
        bareOff.push_back(o.peakKb / 1024.0);
    }
    state.counters["window_MB"] = Median(window);
    state.counters["bare_window_MB"] = Median(bareWindow);
    state.counters["window_ratio"] = Median(window) / Median(bareWindow);
    state.counters["play_MB"] = Median(play);
    state.counters["shots_MB"] = Median(shot);
    state.counters["bare_offscreen_MB"] = Median(bareOff);
    state.counters["play_ratio"] = Median(play) / Median(bareOff);
    state.counters["shots_ratio"] = Median(shot) / Median(bareOff);
    state.counters["target"] = 1.5;
}
BENCHMARK(BM_PeakMemoryEveryScene)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
