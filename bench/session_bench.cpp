// How much faster than real time scripted sessions run headless: every acceptance script
// under tests/play played in one process, as `mewdrift play tests/play/*.play` runs them,
// simulated seconds over wall seconds. Simulated time is counted in frames run (a
// script that boots again restarts the game's own clock). Target: 5,000x.
//
//   BM_AllScripts/quiet_disk  as the machine is
//   BM_AllScripts/busy_disk   while another thread keeps writing and syncing a file in
//                             the temporary folder (where each script's store lives)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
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
    std::sort(out.begin(), out.end());
    return out;
}

// Writes and syncs a megabyte at a time until stopped: other programs using the disk.
class BusyDisk {
public:
    BusyDisk() {
        file_ = (fs::temp_directory_path() / ("mewdrift-busy-" + std::to_string(::getpid()))).string();
        thread_ = std::thread([this] {
            std::vector<char> block(1 << 20, 'x');
            int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) return;
            for (int i = 0; !stop_; ++i) {
                if (i % 64 == 0) ::lseek(fd, 0, SEEK_SET);
                if (::write(fd, block.data(), block.size()) < 0) break;
                ::fsync(fd);
            }
            ::close(fd);
        });
    }
    ~BusyDisk() {
        stop_ = true;
        thread_.join();
        std::error_code ec;
        fs::remove(file_, ec);
    }

private:
    std::string file_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_AllScripts(benchmark::State& state) {
    auto scripts = Scripts();
    PlayOptions options;
    options.quiet = true;
    std::unique_ptr<BusyDisk> busy;
    if (state.range(0) == 1) busy = std::make_unique<BusyDisk>();
    state.SetLabel(busy ? "busy disk" : "quiet disk");
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        long frames0 = Runtime::Get().framesRun;
        auto t0 = std::chrono::steady_clock::now();
        if (PlayScripts(scripts, options) != 0) {
            state.SkipWithError("a script failed");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        simulated += static_cast<double>(Runtime::Get().framesRun - frames0) / 60;
    }
    double speed = simulated / wall;
    state.counters["scripts"] = double(scripts.size());
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["simulated_s_per_wall_s"] = speed;
    state.counters["ratio_to_5000x_target"] = speed / 5000;
}
BENCHMARK(BM_AllScripts)->Arg(0)->Arg(1)->ArgName("busy")->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
