// The window backend against bare SDL2 programs, side by side in one run. Each benchmark
// alternates the game and its bare program and reports the ratio with its target; the
// bare programs use SDL alone, never the game's drawing code.
//
//   BM_Draw/<scene>/<width>   one frame of a game scene (the title, stage 2, the result
//                             scene) drawn offscreen by the painter, vs a bare loop that
//                             clears and blits the same number of sprites, opaque or
//                             alpha, at their drawn size over the same pixel area, from
//                             textures of its own (<= 1.3)
//   BM_BusyFrame              the same for a synthetic 1080 x 1920 frame of 200 sprites
//                             (scaled, mirrored, half transparent) and 20 texts (<= 1.3)
//   BM_IdleWindow/<scene>     CPU of the window per wall second once started, on the
//                             title (animated) and on a screen where nothing moves, vs
//                             bare_sdl idle: a loop presenting at 60 Hz (<= 1.0; <= 0.2
//                             when nothing moves)
//   BM_StartCold, BM_StartWarm  process start to the first frame that shows every
//                             sprite of the title, with empty caches (the first start
//                             on a machine) and with filled ones, vs bare_sdl window
//                             (video, image, ttf, one frame) (<= 1.2; <= 1.1)
//   BM_PeakMemoryEveryScene   peak resident memory after visiting every scene once vs
//                             a bare program: the window (--tour) vs a bare window, and
//                             headless (play, shots) vs a bare software renderer over a
//                             surface (shots <= 1.5, play <= 1.0)
//
// Whole programs run under SDL's offscreen video driver, so no display is needed, with
// their own cache, data and config folders under a temporary folder.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/boot.h"
#include "platform/camera.h"
#include "platform/paths.h"
#include "platform/prefs.h"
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
        // The in-process benchmarks keep their sprites there too.
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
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

// ---------------------------------------------------------------------------------------
// Drawing: the painter against a bare blit loop.

// What the bare loop draws: rectangles in pixels as SDL's software renderer rounds them.
struct BareItem {
    SDL_Rect dst;
    bool opaque;
    bool fill;
    SDL_Color colour;
};

// A bare program's own sprites: an opaque block, or a disc with soft edges and
// transparent corners (the shape of most of the game's art), one texture per size.
class BareBlit {
public:
    BareBlit(SDL_Renderer* r, std::vector<BareItem> items) : r_(r), items_(std::move(items)) {
        for (auto& it : items_)
            if (!it.fill) Texture(it.dst.w, it.dst.h, it.opaque);
    }
    ~BareBlit() {
        for (auto& [key, t] : textures_) SDL_DestroyTexture(t);
    }
    void Draw() {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (auto& it : items_) {
            if (it.fill) {
                SDL_SetRenderDrawBlendMode(r_, it.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r_, it.colour.r, it.colour.g, it.colour.b, it.colour.a);
                SDL_RenderFillRect(r_, &it.dst);
            } else {
                SDL_RenderCopy(r_, Texture(it.dst.w, it.dst.h, it.opaque), nullptr, &it.dst);
            }
        }
        SDL_RenderFlush(r_);
    }
    std::size_t Count() const { return items_.size(); }

private:
    SDL_Texture* Texture(int w, int h, bool opaque) {
        auto key = std::make_tuple(w, h, opaque);
        if (auto it = textures_.find(key); it != textures_.end()) return it->second;
        std::vector<Uint32> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Uint32 rgb = 0xe8954a ^ static_cast<Uint32>((x * 7 + y * 3) & 0x3f);
                Uint32 a = 255;
                if (!opaque) {
                    float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
                    float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(w, h) / 2;  // pixels inside
                    a = static_cast<Uint32>(std::clamp(edge, 0.0f, 1.0f) * 255);
                }
                px[static_cast<size_t>(y) * w + x] = a << 24 | rgb;
            }
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        textures_[key] = t;
        return t;
    }
    SDL_Renderer* r_;
    std::vector<BareItem> items_;
    std::map<std::tuple<int, int, bool>, SDL_Texture*> textures_;
};

// What the painter was asked to draw in one frame, as sizes and kinds only.
std::vector<BareItem> Describe(const std::vector<Painter::Copy>& copies, int width, int height) {
    std::vector<BareItem> out;
    for (const Painter::Copy& c : copies) {
        SDL_Rect r{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                   static_cast<int>(c.dst.h)};
        if (r.w <= 0 || r.h <= 0 || r.x >= width || r.y >= height || r.x + r.w <= 0 || r.y + r.h <= 0) continue;
        if (!c.texture) {
            out.push_back({r, c.mod.a == 255, true, c.mod});
            continue;
        }
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(c.texture, &blend);
        out.push_back({r, blend == SDL_BLENDMODE_NONE && c.mod.a == 255, false, c.mod});
    }
    return out;
}

// Alternates the painter's frame and the bare loop's and reports both and their ratio.
void CompareDraw(benchmark::State& state, int width, int height) {
    Offscreen* o = Offscreen::For(width, height);
    if (!o) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    std::vector<Painter::Copy> copies;
    o->Draw();  // rasterizes and caches every sprite and text
    o->painter().Record(&copies);
    o->Draw();
    o->painter().Record(nullptr);
    BareBlit bare(o->renderer(), Describe(copies, width, height));
    bare.Draw();
    double game = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        o->Draw();
        auto t1 = Clock::now();
        bare.Draw();
        auto t2 = Clock::now();
        game += Seconds(t0, t1);
        plain += Seconds(t1, t2);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(bare.Count());
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["bare_ms"] = plain / n * 1e3;
    state.counters["ratio"] = game / plain;
    state.counters["target"] = 1.3;
}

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

void BM_BusyFrame(benchmark::State& state) {
    Dirs();
    Trace::SetSink(nullptr);
    Runtime::Get().Reset();
    BuildList::Clear();
    BuildList::Register(0, "BusyFrame", BuildBusyFrame);
    Runtime::Get().LoadNow(0);
    Runtime::Get().Frame(1.0 / 60);
    CompareDraw(state, 1080, 1920);
    Runtime::Get().Reset();
    BuildList::Clear();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A game scene as a player sees it a second after it loads (fresh game, empty store).
void BM_Draw(benchmark::State& state) {
    int index = static_cast<int>(state.range(0)), width = static_cast<int>(state.range(1));
    Dirs();
    Trace::SetSink(nullptr);
    fs::path save = Dirs().root / ("draw-" + std::to_string(index) + "-" + std::to_string(width));
    fs::create_directories(save);
    Paths::SetDataDir(save.string());
    Game::Boot();
    Runtime::Get().LoadNow(index);
    for (int i = 0; i < 60; ++i) Runtime::Get().Frame(1.0 / 60);
    state.SetLabel(BuildList::NameOf(index));
    CompareDraw(state, width, width * 16 / 9);
    Game::Kill();
}
BENCHMARK(BM_Draw)
    ->ArgsProduct({{0, 4, 34}, {540, 1080}})
    ->ArgNames({"scene", "width"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// ---------------------------------------------------------------------------------------
// Whole programs.

struct Run {
    double firstFrame = -1;     // seconds from the spawn to the program's "first frame" line
    double completeFrame = -1;  // to its "complete frame" line (every sprite drawn)
    double wall = 0;            // seconds from the spawn to its exit
    double cpu = 0;             // user and system seconds of the program and its threads
    long peakKb = 0;            // peak resident set (runs through peak_rss)
    int status = -1;
};

// Runs a program with the benchmark's environment (and `extraEnv` over it), its stdout
// read for the lines "first frame" and "complete frame", its stderr dropped.
Run Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {}) {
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
    std::vector<std::string> env = Dirs().env;
    for (const std::string& e : extraEnv) {
        std::string name = e.substr(0, e.find('=') + 1);
        std::erase_if(env, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        env.push_back(e);
    }
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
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
        if (run.completeFrame < 0 && text.find("complete frame") != std::string::npos)
            run.completeFrame = Seconds(t0, Clock::now());
    }
    ::close(out[0]);
    int status = 0;
    rusage ru{};
    ::wait4(pid, &status, 0, &ru);
    run.wall = Seconds(t0, Clock::now());
    run.cpu = ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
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

// MEWDRIFT_BENCH_BIN runs another build of the game against the same bare programs (an
// older one, for before and after figures in one run).
std::vector<std::string> Game(std::vector<std::string> args) {
    const char* other = std::getenv("MEWDRIFT_BENCH_BIN");
    args.insert(args.begin(), other && *other ? other : MEWDRIFT_BIN);
    return args;
}
std::vector<std::string> Bare(const std::string& mode) {
    return {BARE_SDL_BIN, mode, FontFile(), (fs::path(Paths::AssetsDir()) / "Photo.jpg").string()};
}

// CPU per wall second once running: two runs of different lengths, so that the start-up
// (the same in both) drops out.
struct Share {
    std::vector<double> shares;
    bool Add(const Run& shortRun, const Run& longRun) {
        if (!Ok(shortRun) || !Ok(longRun) || longRun.wall <= shortRun.wall) return false;
        shares.push_back(std::max(0.0, longRun.cpu - shortRun.cpu) / (longRun.wall - shortRun.wall));
        return true;
    }
};

void BM_IdleWindow(benchmark::State& state) {
    bool still = state.range(0) == 1;
    // The stage select: nothing on it moves until the player does something.
    std::vector<std::string> scene = still ? std::vector<std::string>{"--scene", "StageSelectScene"}
                                           : std::vector<std::string>{};
    state.SetLabel(still ? "nothing moves" : "title");
    constexpr int kShort = 60, kLong = 360;
    auto game = [&](int frames) {
        std::vector<std::string> a = {"--frames", std::to_string(frames)};
        a.insert(a.end(), scene.begin(), scene.end());
        return Spawn(Game(a));
    };
    auto bare = [&](int frames) { return Spawn({BARE_SDL_BIN, "idle", std::to_string(frames)}); };
    game(kShort);  // warm the caches
    Share g, b;
    for (auto _ : state) {
        if (!g.Add(game(kShort), game(kLong)) || !b.Add(bare(kShort), bare(kLong))) {
            state.SkipWithError("a program failed (is SDL's offscreen video driver there?)");
            return;
        }
    }
    state.counters["game_cpu_%"] = Median(g.shares) * 100;
    state.counters["bare_cpu_%"] = Median(b.shares) * 100;
    state.counters["ratio"] = Median(g.shares) / Median(b.shares);
    state.counters["target"] = still ? 0.2 : 1.0;
}
BENCHMARK(BM_IdleWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void StartToTitle(benchmark::State& state, bool cold) {
    if (FontFile().empty()) {
        state.SkipWithError("no font");
        return;
    }
    // Warm: the page cache of the libraries and the assets (and, warm, the game's caches).
    for (int i = 0; i < 2; ++i) {
        Spawn(Game({"--until-drawn"}));
        Spawn(Bare("window"));
    }
    std::vector<double> game, bare;
    int n = 0;
    for (auto _ : state) {
        std::vector<std::string> env;
        if (cold) {
            fs::path fresh = Dirs().root / ("cold-" + std::to_string(n++));
            fs::create_directories(fresh);
            env.push_back("XDG_CACHE_HOME=" + fresh.string());
        }
        Run g = Spawn(Game({"--until-drawn"}), env);
        Run b = Spawn(Bare("window"));
        if (!Ok(g) || !Ok(b) || g.completeFrame < 0 || b.firstFrame < 0) {
            state.SkipWithError("a program failed (is SDL's offscreen video driver there?)");
            return;
        }
        game.push_back(g.completeFrame);
        bare.push_back(b.firstFrame);
        if (cold) {
            std::error_code ec;
            fs::remove_all(Dirs().root / ("cold-" + std::to_string(n - 1)), ec);
        }
    }
    state.counters["game_ms"] = Median(game) * 1e3;
    state.counters["bare_ms"] = Median(bare) * 1e3;
    state.counters["ratio"] = Median(game) / Median(bare);
    state.counters["target"] = cold ? 1.2 : 1.1;
}
void BM_StartCold(benchmark::State& state) { StartToTitle(state, true); }
void BM_StartWarm(benchmark::State& state) { StartToTitle(state, false); }
BENCHMARK(BM_StartCold)->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK(BM_StartWarm)->Unit(benchmark::kMillisecond)->Iterations(21);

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
