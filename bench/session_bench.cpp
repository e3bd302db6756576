// How much faster than real time scripted sessions run headless: every acceptance script
// under tests/play played in one process, as `mewdrift play tests/play/*.play` runs them,
// simulated seconds over wall seconds. Simulated time is counted in frames run (a
// script that boots again restarts the game's own clock). Target: 5,000x.
//
//   BM_AllScripts/busy:0/tmpdir_on_disk:0  as the machine is, TMPDIR as given (unset:
//                                          each script's store lives in memory)
//   BM_AllScripts/busy:1/tmpdir_on_disk:0  while another thread keeps writing and syncing
//                                          a file in the system's temporary folder
//   BM_AllScripts/busy:0/tmpdir_on_disk:1  TMPDIR set to a new folder in the build tree,
//                                          on the disk the sources live on
//   BM_AllScripts/busy:1/tmpdir_on_disk:1  the same while the writer writes and syncs in
//                                          that very folder, beside the scripts' stores
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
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
    explicit BusyDisk(const fs::path& dir) {
        file_ = (dir / ("mewdrift-busy-" + std::to_string(::getpid()))).string();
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

// TMPDIR pointed at a new folder beside the build for as long as it lives, then put back.
class DiskTmpdir {
public:
    DiskTmpdir() {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        std::string tmpl = (fs::path(MEWDRIFT_BINARY_DIR) / "mewdrift-bench-tmp-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
        if (!dir_.empty()) ::setenv("TMPDIR", dir_.c_str(), 1);
    }
    ~DiskTmpdir() {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

private:
    std::optional<std::string> old_;
    std::string dir_;
};

void BM_AllScripts(benchmark::State& state) {
    auto scripts = Scripts();
    PlayOptions options;
    options.quiet = true;
    std::unique_ptr<DiskTmpdir> tmpdir;
    if (state.range(1) == 1) {
        tmpdir = std::make_unique<DiskTmpdir>();
        if (tmpdir->dir().empty()) {
            state.SkipWithError("cannot make a folder in the build tree");
            return;
        }
    }
    std::unique_ptr<BusyDisk> busy;
    if (state.range(0) == 1) busy = std::make_unique<BusyDisk>(tmpdir ? fs::path(tmpdir->dir()) : fs::temp_directory_path());
    std::string label = busy ? "busy disk" : "quiet disk";
    if (tmpdir) label += ", TMPDIR on disk";
    state.SetLabel(label);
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
BENCHMARK(BM_AllScripts)
    ->ArgNames({"busy", "tmpdir_on_disk"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
