// Starts the Tovrane probe and the plain-window probe alternately, many times, and prints
// the median time from starting the process to the first painted frame, the median peak
// resident memory at that frame, and how Tovrane compares with the plain window.
//
//   bench_startup [runs]        (default 40 of each; QT_QPA_PLATFORM defaults to offscreen)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long kilobytes;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool RunProbe(const std::string& path, Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Qt's warnings on the offscreen platform would drown the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    long kilobytes = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "%lld %ld", &painted, &kilobytes) != 2)
        return false;
    sample = {static_cast<double>(painted - started) / 1e6, kilobytes};
    return true;
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string folder = argv[0];
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    const std::string probes[2] = {folder + "startup_tovrane", folder + "startup_plain"};

    std::vector<double> times[2];
    std::vector<long> memory[2];
    // One unmeasured run of each warms the file cache.
    for (const std::string& probe : probes) {
        Sample ignored{};
        if (!RunProbe(probe, ignored)) {
            std::fprintf(stderr, "probe %s failed\n", probe.c_str());
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            Sample sample{};
            if (!RunProbe(probes[which], sample)) {
                std::fprintf(stderr, "probe %s failed\n", probes[which].c_str());
                return 1;
            }
            times[which].push_back(sample.milliseconds);
            memory[which].push_back(sample.kilobytes);
        }
    }
    const double tovrane = Median(times[0]);
    const double plain = Median(times[1]);
    const long tovraneKb = Median(memory[0]);
    const long plainKb = Median(memory[1]);
    std::printf("start-up to first paint, median of %d runs each (%s platform)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("  tovrane window      %8.2f ms   peak RSS %7ld kB\n", tovrane, tovraneKb);
    std::printf("  one-label window    %8.2f ms   peak RSS %7ld kB\n", plain, plainKb);
    std::printf("  ratio %.3f, memory difference %+ld kB\n", tovrane / plain, tovraneKb - plainKb);
    return 0;
}
