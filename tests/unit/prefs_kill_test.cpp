// Real kills: a child process saves a counter again and again and is killed with SIGKILL
// at a random moment, hundreds of times. Each next start must read the old or the new
// store (never a mix), lose no saved value, leave no temporary file, and count on; with
// the syncs and without them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/prefs.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace {
// The child: counts on from what it finds, saving each step, and tells the parent each
// value that Save has returned for.
[[noreturn]] void Saver(const std::string& dir, int report) {
    Trace::SetSink(nullptr);
    Prefs::Open(dir);
    for (int n = Prefs::GetInt("N", 0) + 1;; ++n) {
        Prefs::SetInt("N", n);
        Prefs::SetInt("Minus", -n);  // written together with N: a mix would show
        Prefs::SetInt("Kept", 7);
        Prefs::Save();
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(1);
    }
}

void KillsMidSave() {
    std::string tmpl = (fs::temp_directory_path() / "prefs_kill.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string dir = tmpl;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> pause(0, 4000);  // microseconds before the kill
    int confirmed = 0;  // the last value a finished save reported
    const int kills = 300;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Saver(dir, fds[1]);
        }
        ::close(fds[1]);
        // Every other child is let finish one save first, so the count gets on however
        // busy the machine is; the kill still lands at a random moment of the next ones.
        if (k % 2 == 0)
            if (int n; ::read(fds[0], &n, sizeof n) == sizeof n) confirmed = n;
        ::usleep(static_cast<useconds_t>(pause(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        for (int n; ::read(fds[0], &n, sizeof n) == sizeof n;) confirmed = n;
        ::close(fds[0]);

        Trace::SetSink(nullptr);
        Trace::Clear();
        Prefs::Open(dir);
        const int n = Prefs::GetInt("N", 0);
        // Old or new: the confirmed value, or the one whose save was cut short after it landed.
        EXPECT_TRUE(n == confirmed || n == confirmed + 1) << "read " << n << " after confirming " << confirmed;
        EXPECT_EQ(Prefs::GetInt("Minus", 0), -n);
        if (confirmed > 0) {
            EXPECT_EQ(Prefs::GetInt("Kept", 0), 7);
        }
        for (const auto& line : Trace::Lines()) EXPECT_EQ(line.find("log error"), std::string::npos) << line;
        Prefs::Close();
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename(), "prefs") << "left behind: " << e.path().filename();
        confirmed = n;  // the next child counts on from what it finds
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(confirmed, kills / 2);  // it got on between the kills
    fs::remove_all(dir);
}

TEST(PrefsKillTest, HundredsOfKillsMidSaveLoseNothingAndLeaveNothingBehind) { KillsMidSave(); }

// A throwaway store (a script's) skips the syncs; the rename still keeps a kill safe.
TEST(PrefsKillTest, AStoreWithoutSyncsIsAsSafeAgainstKills) {
    Prefs::SetDurable(false);
    KillsMidSave();
    Prefs::SetDurable(true);
}
}  // namespace
