// The engine's own costs, headless: one frame of a stage-sized scene, loading it, and how
// much faster than real time a scripted session runs. Each figure is reported as a ratio
// to what it must stay under (frame: 0.3 % of a 60 Hz frame; load: 2 ms; speed: 1000x).
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
// Builds one synthetic stage and times the engine on it from three sides: a single frame, a scene
// load and a long run of frames. Each benchmark calls Setup, which resets the shared Runtime and
// registers BuildStage under index 3, and then loads that index; the two that run frames also let
// a Stirrer change the scene before each Frame call. The reported figures come from the
// benchmarks' own steady_clock sums, not from the library's time column.
constexpr double kFrameBudget = 1.0 / 60;

// Holds the result of the latest trigger callback, so the stage's areas do a little work of their
// own on each contact.
struct Flag : Component {
    bool on = false;
    void OnTriggerStay2D(GameObject& other) override { on = other.tag == "Item"; }
    void OnTriggerExit2D(GameObject&) override { on = false; }
};

struct Walker : Component {
    int steps = 0;
    void Start() override { StartSequence(Walk()); }
    // Never finishes: the wait in each pass is what hands control back to the engine, and without
    // it the loop would hang the frame that started it.
    Sequence Walk() {
        while (true) {
            co_await Wait(0.1);
            ++steps;
        }
    }
};

struct Idle : Component {
    int n = 0;
    void Update() override { ++n; }
};

// 500 objects: 40 trigger areas, 40 items that drift over them, 20 running sequences,
// 30 tweening pictures, and the rest images, texts and buttons of a stage's UI.
void BuildStage(Scene& s) {
    GameObject& walls = s.Create("PanleWalls");
    for (int i = 0; i < 40; ++i) {
        GameObject& area = s.Create("area" + std::to_string(i), &walls);
        // Eight columns by five rows: area 0 lies at (-420, -400) and area 39 at (420, 400).
        area.localPosition = {static_cast<float>(i % 8) * 120 - 420, static_cast<float>(i / 8) * 200 - 400};
        auto* c = area.AddComponent<Collider2D>();
        c->isTrigger = true;
        c->boxSize = {100, 100};
        area.AddComponent<Flag>();
    }
    for (int i = 0; i < 40; ++i) {
        GameObject& item = s.Create("item" + std::to_string(i), &walls);
        item.tag = "Item";
        // The same grid shifted by 20 on both axes, so item 0 at (-400, -380) starts over area 0.
        item.localPosition = {static_cast<float>(i % 8) * 120 - 400, static_cast<float>(i / 8) * 200 - 380};
        item.AddComponent<Collider2D>()->boxSize = {60, 60};
        item.AddComponent<Image>();
    }
    for (int i = 0; i < 20; ++i) s.Create("walker" + std::to_string(i), &walls).AddComponent<Walker>();
    for (int i = 0; i < 30; ++i) {
        GameObject& o = s.Create("tweened" + std::to_string(i), &walls);
        o.AddComponent<Image>();
        o.AddComponent<Animator>();
    }
    GameObject& ui = s.Create("Canvas");
    ui.AddComponent<Canvas>()->sortOrder = 10;
    for (int i = 0; i < 370; ++i) {
        GameObject& o = s.Create("ui" + std::to_string(i), &ui);
        o.size = {100, 60};
        switch (i % 3) {
            case 0: o.AddComponent<Image>(); break;
            case 1: o.AddComponent<Text>()->text = "Stage"; break;
            default: o.AddComponent<Button>()->AddListener("Tap", [] {}); break;
        }
        // Every tenth object, 37 of the 370, also gets a per-frame Update, whichever kind of
        // widget it is.
        if (i % 10 == 0) o.AddComponent<Idle>();
    }
}

// Has to run before LoadNow(3), and leaves that stage as the only one registered, so repeated runs
// start alike.
void Setup() {
    Trace::SetSink(nullptr);
    Runtime::Get().Reset();
    BuildList::Clear();
    BuildList::Register(3, "Stage1", BuildStage);
}

// Keeps 30 tweens running and the items moving in and out of the areas.
struct Stirrer {
    std::vector<GameObject*> tweened, items;
    explicit Stirrer(Scene& s) {
        for (int i = 0; i < 30; ++i) tweened.push_back(s.Find("tweened" + std::to_string(i)));
        for (int i = 0; i < 40; ++i) items.push_back(s.Find("item" + std::to_string(i)));
    }
    void operator()(long frame) {
        if (frame % 60 == 0)
            for (auto* o : tweened) Tween::MoveBy(o, {50, 0}, 2.0);
        // Moves one item per frame, left in one pass of 40 frames and back in the next: item 5
        // goes -40 at frame 5 and +40 at frame 45, so positions never run away.
        items[frame % 40]->localPosition.x += (frame / 40) % 2 ? 40 : -40;
    }
};

void BM_StageFrame(benchmark::State& state) {
    Setup();
    Runtime::Get().LoadNow(3);
    Stirrer stir(*Runtime::Get().Active());
    long frame = 0;
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        stir(frame++);
        // The clock starts after stir, so only the engine's frame is counted.
        auto t0 = std::chrono::steady_clock::now();
        Runtime::Get().Frame(kFrameBudget);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    double perFrame = total / frames;
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["share_of_60Hz_frame_%"] = perFrame / kFrameBudget * 100;
    // At 50 us a frame, the share is 0.3 % of 16,667 us and this ratio is 1; lower is better.
    state.counters["ratio_to_0.3%_target"] = perFrame / (kFrameBudget * 0.003);
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

void BM_StageLoad(benchmark::State& state) {
    Setup();
    double total = 0;
    long loads = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // From the second pass on, the stage is loaded while an earlier copy of it is active.
        Runtime::Get().LoadNow(3);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++loads;
    }
    state.counters["load_ms"] = total / loads * 1e3;
    state.counters["ratio_to_2ms_target"] = total / loads / 0.002;
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMicrosecond);

// Ten simulated seconds of the stress scene, as a script's waits run it.
void BM_SimulationSpeed(benchmark::State& state) {
    Setup();
    Runtime::Get().LoadNow(3);
    Stirrer stir(*Runtime::Get().Active());
    double simulated = 0, cpu = 0;
    long frame = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // 600 frames at 1/60 s make the ten seconds; here the stirring falls inside the timed
        // span.
        for (int i = 0; i < 600; ++i) {
            stir(frame++);
            Runtime::Get().Frame(kFrameBudget);
        }
        cpu += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        simulated += 600 * kFrameBudget;
    }
    double speed = simulated / cpu;
    state.counters["simulated_s_per_cpu_s"] = speed;
    // Higher is better here, unlike the other two ratios: ten simulated seconds in 10 ms of
    // elapsed time give exactly 1.
    state.counters["ratio_to_1000x_target"] = speed / 1000;
}
BENCHMARK(BM_SimulationSpeed)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
