// When the runtime says the coming frames can change nothing (QuietUntil), the window
// sleeps through them. Here: what keeps a scene busy, and that a deadline is never late.
#include <limits>
#include <memory>

#include "engine_fixture.h"
#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();

int happened = 0;  // bumped by whatever a scene does on its own

// Acts at seconds and again at twice that, then ends and leaves nothing due. With seconds = 1 the
// changes come about 1 s and 2 s after Start.
struct Waiter : Component {
    double seconds = 1;
    void Start() override { StartSequence(Go()); }
    Sequence Go() {
        co_await Wait(seconds);
        ++happened;
        co_await Wait(seconds);
        ++happened;
    }
};

// ready stays false in these tests, so the wait lasts the whole case. A condition can turn true on
// any frame, which leaves the runtime no deadline to give.
struct Poller : Component {
    bool ready = false;
    void Start() override { StartSequence(Go()); }
    Sequence Go() {
        auto until = Until([this] { return ready; });
        co_await until;
        ++happened;
    }
};

// Counts time itself, as the stage timers do.
struct Timer : Component {
    float left = 5;
    // Without an Idle override the runtime has to assume that Update may change something on every
    // frame.
    void Update() override { left -= static_cast<float>(Time::deltaTime()); }
};

// Does work only while armed, and says so.
struct Armed : Component {
    bool armed = false;
    void Update() override {
        if (armed) ++happened;
    }
    // A promise that Update would do nothing if called now. Returning true with work pending would
    // let the window sleep through it.
    bool Idle() const override { return !armed; }
};

// A still scene: a picture, a text, a button.
void Still(Scene& s) {
    s.Create("picture").AddComponent<Image>();
    s.Create("caption").AddComponent<Text>()->text = "hello";
    s.Create("button").AddComponent<Button>();
}

class QuietTest : public EngineTest {
protected:
    // build is copied into the builder because BuildList keeps that beyond this call, and the
    // scene change case asks for scene 0 again. The two frames let the Start calls run, so a test
    // sees the settled state.
    void Load(std::function<void(Scene&)> build) {
        happened = 0;
        BuildList::Register(0, "A", [build](Scene& s) {
            Still(s);
            build(s);
        });
        Runtime::Get().LoadNow(0);
        Frames(2);
    }
    // A deadline equal to the present counts as busy: the very next frame may change something.
    static bool Busy() { return Runtime::Get().QuietUntil() <= Runtime::Get().time; }
    static GameObject* Obj(const std::string& name) { return Runtime::Get().Active()->Find(name); }
};

TEST_F(QuietTest, ASettledSceneIsQuietForEver) {
    Load([](Scene& s) { s.Create("armed").AddComponent<Armed>(); });
    EXPECT_EQ(Runtime::Get().QuietUntil(), kForever);
}

TEST_F(QuietTest, WhatKeepsASceneBusy) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;  // at load
        std::function<void()> then;         // after the scene has settled
    };
    const std::vector<Case> cases = {
        {"a running tween", nullptr, [] { Tween::MoveBy(Obj("picture"), {100, 0, 0}, 2); }},
        {"a fade", nullptr, [] { Tween::FadeTo(Obj("picture"), 0, 0.5); }},
        {"a sequence waiting on a condition", [](Scene& s) { s.Create("poll").AddComponent<Poller>(); }, nullptr},
        {"a component counting time", [](Scene& s) { s.Create("timer").AddComponent<Timer>(); }, nullptr},
        {"a component with work to do", [](Scene& s) { s.Create("armed").AddComponent<Armed>(); },
         [] { Obj("armed")->GetComponent<Armed>()->armed = true; }},
        {"a component not started yet", nullptr, [] { Obj("picture")->AddComponent<Armed>(); }},
        {"a scene change", nullptr, [] { SceneManager::LoadScene(0); }},
        {"a callback posted", nullptr, [] { Runtime::Get().Post([] {}); }},
        {"a press queued", nullptr, [] { Runtime::Get().QueuePointer({PointerEvent::Press, {10, 10}}); }},
        {"a pointer held", nullptr,
         [] {
             Runtime::Get().QueuePointer({PointerEvent::Press, {10, 10}});
             // The frame takes the press off the queue, so what keeps the scene busy is the held
             // pointer and not the waiting event of the case above.
             Runtime::Get().Frame(1.0 / 60);
         }},
        {"the screen resized", nullptr, [] { Runtime::Get().screenWidth += 10; }},
        {"a trigger touching a collider",
         [](Scene& s) {
             // Neither object is given a position, so they lie on top of each other and the stay
             // callback is due on every pass.
             auto* area = s.Create("area").AddComponent<Collider2D>();
             area->isTrigger = true;
             s.Create("thing").AddComponent<Collider2D>();
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        BuildList::Clear();
        // Calling an empty std::function throws, so a case with no build gets a builder that adds
        // nothing.
        Load(c.build ? c.build : [](Scene&) {});
        if (c.then) c.then();
        EXPECT_TRUE(Busy());
    }
}

TEST_F(QuietTest, ATriggerAloneOrApartIsQuiet) {
    Load([](Scene& s) {
        auto* area = s.Create("area").AddComponent<Collider2D>();
        area->isTrigger = true;
        s.Create("far").AddComponent<Collider2D>()->gameObject->localPosition = {500, 0, 0};
    });
    EXPECT_EQ(Runtime::Get().QuietUntil(), kForever);
    // Moved onto the area, the next trigger pass has something to say.
    Obj("far")->localPosition = {0, 0, 0};
    // No frame runs between the move and the question, so QuietUntil must look at current
    // positions and not at the last pass's result.
    EXPECT_TRUE(Busy());
}

// Frames before the deadline change nothing; the deadline is not far ahead of the change.
TEST_F(QuietTest, TimedWaitsAndAnimatorKeysGiveADeadlineThatIsNeverLate) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
    };
    const std::vector<Case> cases = {
        {"a wait of 1 s", [](Scene& s) { s.Create("w").AddComponent<Waiter>()->seconds = 1; }},
        {"a wait of a frame", [](Scene& s) { s.Create("w").AddComponent<Waiter>()->seconds = 1.0 / 60; }},
        {"a wait of 0", [](Scene& s) { s.Create("w").AddComponent<Waiter>()->seconds = 0; }},
        {"a clip's keys",
         [](Scene& s) {
             auto* a = s.Create("anim").AddComponent<Animator>();
             a->State("idle").At(0.5, [] { ++happened; }).At(1.25, [] { ++happened; });
             a->Play("idle");
         }},
        {"a looping clip",
         [](Scene& s) {
             // The deadline must reach across the wrap: after the key at 0.2 the next one is 0.7
             // later, at 0.9.
             auto* a = s.Create("anim").AddComponent<Animator>();
             a->State("loop").At(0.2, [] { ++happened; }).Length(0.7).Loop();
             a->Play("loop");
         }},
    };
    for (double dt : {1.0 / 60, 1.0 / 20, 1.0 / 144, 0.1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at dt " + std::to_string(dt));
            // Load is left out because its two settling frames would pass unchecked; here the very
            // first frame is held to the deadline too.
            Runtime::Get().Reset();
            BuildList::Clear();
            happened = 0;
            BuildList::Register(0, "A", [&c](Scene& s) {
                Still(s);
                c.build(s);
            });
            Runtime::Get().LoadNow(0);
            int quiet = 0;
            for (int i = 0; i < static_cast<int>(3 / dt); ++i) {
                auto& rt = Runtime::Get();
                // Asked before the frame runs, since the answer is about the coming frame. If that
                // frame's end is still short of until, happened must not move.
                double until = rt.QuietUntil();
                int before = happened;
                rt.Frame(dt);
                if (rt.time < until) {
                    ++quiet;
                    ASSERT_EQ(happened, before) << "frame " << rt.frame << " at " << rt.time << " was to be quiet until "
                                                << until;
                }
                // Nor is it needlessly early: within two frames of what the scene does next.
                if (happened != before) {
                    // With dt = 0.1 and a change seen at 1.0, the deadline must lie after 0.75.
                    EXPECT_GT(until, rt.time - 2.5 * dt) << "frame " << rt.frame;
                }
            }
            EXPECT_GT(happened, 0);
            // Answering "now" every time would satisfy both checks in the loop, so some frames
            // must really have been quiet. The looping clip has no end, so its quiet frames can
            // come only between keys.
            if (dt < 0.1) {
                EXPECT_GT(quiet, 0) << "never quiet between its waits";
            }
        }
    }
}

}  // namespace
