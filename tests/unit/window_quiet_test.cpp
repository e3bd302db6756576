// The window sleeps through frames that can change nothing and runs them undrawn when it
// wakes: the game's clock and frame count come out as a stepped loop's, a timed wait still
// ends on its frame, an event ends the sleep before any frame runs without it, and a stop
// signal still quits. Under SDL's offscreen driver, a few tenths of a second each.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>

#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/trace.h"
#include "platform/ui.h"
#include "platform/window/window_session.h"

namespace fs = std::filesystem;

namespace {
struct Waiter : Component {
    long endedOn = -1;
    double endedAt = -1;
    void Go(double seconds) { StartSequence(Steps(seconds)); }
    Sequence Steps(double seconds) {
        co_await Wait(seconds);
        endedOn = Runtime::Get().frame;
        endedAt = Runtime::Get().time;
    }
};

class WindowQuietTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mewdrift-window-quiet-" + std::to_string(::getpid()));
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        Render::WindowOptions o;
        o.width = 360;
        o.height = 640;
        o.seed = 1;
        o.boot = [this] {
            Trace::SetSink(nullptr);
            BuildList::Clear();
            Runtime::Get().Reset();
            BuildList::Register(0, "A", [this](Scene& s) {
                auto& still = s.Create("still");
                still.size = {200, 200};
                still.AddComponent<Image>()->color = Color::White(1);
                waiter_ = s.Create("waiter").AddComponent<Waiter>();
            });
            Runtime::Get().LoadNow(0);
        };
        std::string why;
        ASSERT_TRUE(w_.Open(o, why)) << "no offscreen window: " << why;
        // Until the sound device is open and the scene has started: then it can sleep.
        bool settled = false;
        for (int i = 0; i < 300 && !settled; ++i) {
            ASSERT_TRUE(w_.Step());
            settled = w_.Pace(1) == 1;
        }
        ASSERT_TRUE(settled) << "the still scene never let the window sleep";
        ASSERT_TRUE(w_.Step());
    }
    void TearDown() override {
        w_.Close();
        Runtime::Get().Reset();
        BuildList::Clear();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The length of one of the window's frames, as it steps the frames it slept through.
    static double Step() {
        const Uint64 hz = SDL_GetPerformanceFrequency();
        return double(hz / 60) / double(hz);
    }
    fs::path dir_;
    WindowSession w_;
    Waiter* waiter_ = nullptr;
};

TEST_F(WindowQuietTest, FramesSleptThroughKeepTheSteppedClockAndAWaitEndsOnItsFrame) {
    auto& rt = Runtime::Get();
    const double t0 = rt.time;
    const long f0 = rt.frame;
    waiter_->Go(0.25);
    // The frames a stepped loop would run before the wait ends, at the window's step.
    long before = 0;
    double t = t0;
    while ((t += Step()) < t0 + 0.25 - 1e-9) ++before;
    double stepped = t0;
    for (long i = 0; i < before; ++i) stepped += Step();

    long slept = w_.Pace(-1);
    EXPECT_EQ(slept, before) << "it slept through every frame before the wait's end, and no further";
    EXPECT_EQ(rt.frame, f0 + slept);
    EXPECT_EQ(rt.time, stepped);
    EXPECT_LT(waiter_->endedOn, 0) << "the wait ended on a frame run undrawn";
    // The frames after it are drawn; the wait ends on the first whose time reaches its end.
    for (int i = 0; i < 3 && waiter_->endedOn < 0; ++i) {
        double previous = rt.time;
        ASSERT_TRUE(w_.Step());
        if (waiter_->endedOn >= 0) {
            EXPECT_LT(previous, t0 + 0.25 - 1e-9);
        }
        w_.Pace(0);
    }
    ASSERT_GE(waiter_->endedOn, 0);
    EXPECT_GE(waiter_->endedAt, t0 + 0.25 - 1e-9);
}

TEST_F(WindowQuietTest, APressEndsTheSleepAndLandsOnTheNextFrame) {
    auto& rt = Runtime::Get();
    const long f0 = rt.frame;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 180, e.button.y = 320;
    e.button.clicks = 1;
    SDL_PushEvent(&e);
    EXPECT_EQ(w_.Pace(-1), 0) << "no frame ran without the press";
    EXPECT_FALSE(rt.pointerDown);
    ASSERT_TRUE(w_.Step());
    EXPECT_EQ(rt.frame, f0 + 1);
    EXPECT_TRUE(rt.pointerDown);
    // Held, the pointer is dragged every frame: no sleeping.
    EXPECT_EQ(w_.Pace(-1), 0);
}

TEST_F(WindowQuietTest, AStopSignalEndsTheSleep) {
    ::raise(SIGTERM);
    w_.Pace(-1);  // returns: with nothing to wake it, it would sleep for an hour
    EXPECT_FALSE(w_.Step());
}
}  // namespace
