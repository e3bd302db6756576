// peak_rss PROGRAM ARGS...: runs the program and prints "peak_rss_kb N" (its peak resident
// set) after the program's own output. A process's peak counts what its parent held when
// it was forked, so the benchmark spawns programs through this small one instead of
// forking itself.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: peak_rss PROGRAM ARGS...\n");
        return 2;
    }
    pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) < 0) return 2;
    std::printf("peak_rss_kb %ld\n", ru.ru_maxrss);
    std::fflush(stdout);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
