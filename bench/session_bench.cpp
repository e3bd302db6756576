// How much faster than real time a scripted session runs headless: every acceptance script
// under tests/play played in-process, simulated seconds over CPU seconds.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/player.h"
#include "platform/runtime.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> Scripts() {
    std::vector<std::string> out;
    fs::path dir = fs::path(MEWDRIFT_SOURCE_DIR) / "tests" / "play";
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".play") out.push_back(e.path().string());
    return out;
}

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void BM_ScriptedSession(benchmark::State& state) {
    auto scripts = Scripts();
    PlayOptions options;
    options.quiet = true;
    double simulated = 0, cpu = 0;
    for (auto _ : state) {
        for (auto& script : scripts) {
            double t0 = CpuSeconds();
            if (PlayScripts({script}, options) != 0) {
                state.SkipWithError(("script failed: " + script).c_str());
                return;
            }
            cpu += CpuSeconds() - t0;
            simulated += Runtime::Get().time;  // the script's own clock, from its boot
        }
    }
    double speed = simulated / cpu;
    state.counters["scripts"] = double(scripts.size());
    state.counters["simulated_s_per_cpu_s"] = speed;
    state.counters["ratio_to_1000x_target"] = speed / 1000;
}
BENCHMARK(BM_ScriptedSession)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
