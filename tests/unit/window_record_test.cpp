// A window session under SDL's offscreen driver, played by injected events and recorded
// with --record's recorder, replays headless to the same trace line for line; a recording
// cut off by a kill replays up to its last line.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/player.h"
#include "app/recorder.h"
#include "app/targets.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "platform/window/overlays.h"
#include "platform/window/window_session.h"

namespace fs = std::filesystem;

namespace {
constexpr int kWidth = 360, kHeight = 640;  // window points; the offscreen driver has no high-DPI

// A player's hand on the window: SDL events pushed between frames, at design-space points.
class Hand {
public:
    explicit Hand(WindowSession& w) : w_(w) {}

    bool Steps(int n) {
        for (int i = 0; i < n; ++i)
            if (!w_.Step()) return false;
        return true;
    }
    // Steps until the target is active and on screen; where a finger would press it.
    Vec2 Find(const std::string& target) {
        for (int i = 0; i < 600; ++i) {
            std::string why;
            GameObject* o = FindTarget(target, why);
            if (o && o->activeInHierarchy() && OnScreen(TapPoint(*o))) return TapPoint(*o);
            Steps(1);
        }
        ADD_FAILURE() << target << " never showed up";
        return {};
    }
    void Down(Vec2 p) { Mouse(SDL_MOUSEBUTTONDOWN, p); }
    void Move(Vec2 p) { Mouse(SDL_MOUSEMOTION, p); }
    void Up(Vec2 p) { Mouse(SDL_MOUSEBUTTONUP, p); }
    // Down and up between two frames: the game gets them on two frames in a row.
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
        Steps(3);
    }
    void Tap(const std::string& target, Vec2 offCentre = {}) { Tap(Find(target) + offCentre); }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        Steps(1);
    }
    // At a window point, top-left origin (the advert's skip button is drawn in those).
    void TapWindowAt(int x, int y) {
        Raw(SDL_MOUSEBUTTONDOWN, x, y);
        Raw(SDL_MOUSEBUTTONUP, x, y);
        Steps(3);
    }
    void Close() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        while (w_.Step()) {
        }
        w_.Close();
    }

private:
    void Mouse(Uint32 type, Vec2 design) {
        Vec2 s = ScreenPointOf(design);
        Raw(type, static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(Runtime::Get().screenHeight - s.y)));
    }
    void Raw(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = down_ ? SDL_BUTTON_LMASK : 0;
        } else {
            down_ = type == SDL_MOUSEBUTTONDOWN;
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.clicks = 1;
            e.button.state = down_ ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
    }
    WindowSession& w_;
    bool down_ = false;
};

class WindowRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mewdrift-record-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "data");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        Paths::SetDataDir((dir_ / "data").string());
        // A player who has reached stage 2: the recording starts from what is saved.
        Trace::SetEnabled(false);
        Prefs::Open(Paths::DataDir());
        Prefs::SetInt("STAGE", 2);
        Prefs::SetInt("STAGESUM", 2);
        Prefs::Save();
        Prefs::Close();
        Trace::SetEnabled(true);
        script_ = (dir_ / "session.play").string();
    }
    void TearDown() override {
        Paths::SetDataDir("");
        Trace::SetSink(nullptr);
        Runtime::Get().Reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Opens the recorded window; every trace line of the game goes to `heard`.
    bool Open(WindowSession& w, ScriptRecorder& rec, std::function<void(const std::string&)> heard) {
        std::string why;
        if (!rec.Open(script_, why)) {
            ADD_FAILURE() << why;
            return false;
        }
        Render::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.seed = rec.Seed();
        o.recorder = &rec;
        o.boot = [&rec, heard] {
            rec.Booting();
            Trace::SetSink(heard);  // the window keeps no trace of its own
            Game::Boot();
        };
        o.quit = [&rec] {
            rec.Quitting();
            Game::Quit();
        };
        if (!w.Open(o, why)) {
            ADD_FAILURE() << "no offscreen window: " << why;
            return false;
        }
        return true;
    }

    // From the title to stage 2 with the fish picked up.
    static void ToStage2WithTheFish(Hand& hand) {
        hand.Tap("@StartGame");
        hand.Tap("@GoGameStage(2)");  // the first tap shows the stage, the second goes there
        hand.Steps(10);
        hand.Tap("@GoGameStage(2)");
        hand.Find("SakanaPickup");
        hand.Steps(20);
        hand.Tap(Vec2{0, 520});  // the sky: nothing named there
        hand.Tap("SakanaPickup", {30, -10});
        hand.Tap("@OnTapOk");
    }

    // Replays the script headless in a fresh save folder: its trace lines, and the exit code.
    std::vector<std::string> Replay(int& code, const std::string& path) {
        std::vector<std::string> lines;
        Trace::SetSink([&lines](const std::string& l) { lines.push_back(l); });
        PlayOptions o;
        code = PlayScripts({path}, o);
        Trace::SetSink(nullptr);
        return lines;
    }

    static std::vector<std::string> ReadLines(const std::string& path) {
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    std::string script_;
};

TEST_F(WindowRecordTest, SessionReplaysHeadlessToTheSameTrace) {
    std::vector<std::string> played;
    {
        WindowSession w;
        ScriptRecorder rec;
        ASSERT_TRUE(Open(w, rec, [&played](const std::string& l) { played.push_back(l); }));
        Hand hand(w);
        ToStage2WithTheFish(hand);
        // The window made as tall as a 9:19.5 phone, and the pause button tapped where it
        // stands in that shape on the very frame the shape changes (the design width fills
        // the window's width): the press maps through the new fit, in the window as on
        // replay. The rest is played in that shape.
        Vec2 pose = hand.Find("PoseButton");
        const int tall = kWidth * 39 / 18;
        SDL_SetWindowSize(w.window(), kWidth, tall);
        float unit = kWidth / 1080.0f;
        hand.TapWindowAt(static_cast<int>(kWidth / 2 + pose.x * unit), static_cast<int>(tall / 2 - pose.y * unit));
        hand.Steps(20);
        hand.Find("PoseManager/poseMenu");  // the pause menu opened
        // The pause menu closed; the window loses the focus and gets it back.
        hand.Tap("@OffPose");
        hand.Window(SDL_WINDOWEVENT_FOCUS_LOST);
        hand.Steps(15);
        hand.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        // A hint's advert, skipped as soon as it may be.
        hand.Tap("@OnHintoMenu");
        hand.Tap("@OnHinto(0)");
        hand.Steps(static_cast<int>(AdvertOverlay::kSkippableAfter * 60) + 10);
        auto& rt = Runtime::Get();  // a portrait window: the game's frame is all of it
        SDL_FRect skip = AdvertOverlay().SkipButton(rt.screenWidth, rt.screenHeight);
        hand.TapWindowAt(static_cast<int>(skip.x + skip.w / 2), static_cast<int>(skip.y + skip.h / 2));
        hand.Tap("@OffHintoMenu");
        // A slow drag, off the icon's centre, that rests and wavers over the wrong dish.
        Vec2 from = hand.Find("Sakana") + Vec2{18, -12}, to = hand.Find("SaraNG");
        hand.Down(from);
        hand.Steps(2);
        for (int i = 1; i <= 40; ++i) {
            hand.Move(from + (to - from) * (i / 40.0f));
            hand.Steps(2);
        }
        for (int i = 0; i < 6; ++i) {
            hand.Move(to + Vec2{i % 2 ? 14.0f : -14.0f, 6.0f * (i % 3)});
            hand.Steps(5);
        }
        hand.Up(to);
        hand.Steps(5 * 60);
        hand.Close();
    }
    ASSERT_TRUE(Has(played, "outcome failed 1")) << "the drag reached the wrong dish";
    ASSERT_TRUE(Has(played, "ad result rewardedVideo skipped"));
    ASSERT_TRUE(Has(played, "scene EndScene"));

    std::vector<std::string> script = ReadLines(script_);
    std::string text = "\n";
    for (auto& l : script) text += l + "\n";
    // Objects by the names the runner finds them by (a name, else @Operation, else a path);
    // nothing named is a point.
    for (const char* line : {"lang en", "pref STAGE 2", "pref STAGESUM 2", "screen 360 640", "boot", "screen 360 780", "tap StartButton",
                             "tap SakanaPickup", "tap PoseButton", "tap @OffPose", "background", "foreground",
                             "press Sakana", "# over SaraNG", "release", "quit"})
        EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos) << "no line \"" << line << "\" in" << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("\ntap -?[0-9.]+ 5[0-9.]+\n"))) << "the sky as a point:" << text;
    EXPECT_NE(text.find("\nmoveto "), std::string::npos) << text;
    // The answer goes just before the tap that asks for the advert.
    EXPECT_NE(text.find("\nads skipped\ntap hintoButton[0]\n"), std::string::npos) << text;

    int code = -1;
    std::vector<std::string> replayed = Replay(code, script_);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(replayed, played) << "the script:\n" << text;
}

TEST_F(WindowRecordTest, RecordingCutOffByAKillReplaysToItsLastLine) {
    std::string heardFile = (dir_ / "heard.txt").string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The player's process: plays into the middle of a drag and on, until it is killed.
        ::close(ready[0]);
        int heard = ::open(heardFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        WindowSession w;
        ScriptRecorder rec;
        if (!Open(w, rec, [heard](const std::string& l) {
                std::string s = l + "\n";
                if (::write(heard, s.data(), s.size()) < 0) ::_exit(4);
            }))
            ::_exit(3);
        Hand hand(w);
        ToStage2WithTheFish(hand);
        Vec2 from = hand.Find("Sakana"), to = hand.Find("SaraOK");
        hand.Down(from);
        hand.Steps(2);
        for (int i = 1; i <= 10; ++i) {
            hand.Move(from + (to - from) * (i / 200.0f));
            hand.Steps(2);
        }
        if (::write(ready[1], "r", 1) != 1) ::_exit(5);
        // On and on (back and forth along the way), however fast the frames go, until killed.
        auto start = std::chrono::steady_clock::now();
        for (int i = 11; std::chrono::steady_clock::now() - start < std::chrono::seconds(30); ++i) {
            hand.Move(from + (to - from) * ((i % 200) / 200.0f));
            hand.Steps(1);
        }
        ::_exit(6);  // never killed
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the player's process did not get into the drag";
    ::close(ready[0]);
    ::usleep(150 * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    std::vector<std::string> played = ReadLines(heardFile);
    std::vector<std::string> script = ReadLines(script_);
    ASSERT_FALSE(script.empty());
    EXPECT_NE(script.back(), "quit") << "cut, not closed";
    EXPECT_TRUE(Has(script, "press Sakana")) << "cut in the drag";
    int code = -1;
    std::vector<std::string> replayed = Replay(code, script_);
    EXPECT_EQ(code, 0) << "every line up to the last one replays";
    ASSERT_TRUE(Has(replayed, "scene Stage2")) << "the replay got as far as the stage";
    ASSERT_LE(replayed.size(), played.size());
    std::vector<std::string> prefix(played.begin(), played.begin() + static_cast<long>(replayed.size()));
    EXPECT_EQ(replayed, prefix) << "what the cut script replays is what the killed session did";
}
}  // namespace
