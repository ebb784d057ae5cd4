// Starts the Tovrane probe and the plain-window probe alternately, many times, and prints
// the median time from starting the process to the first painted frame, the median peak
// resident memory at that frame, and how Tovrane compares with the plain window.
//
//   bench_startup [runs]   (default 40 of each; QT_QPA_PLATFORM defaults to offscreen)

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/clock.h"

extern char** environ;

namespace {

using tovrane::bench::MonotonicNanoseconds;

struct Sample {
    double milliseconds;
    double cpuMilliseconds;
    long kilobytes;
};

struct Probe {
    std::string title;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<long> kilobytes;
};

bool RunProbe(const Probe& probe, Sample& sample) {
    const std::string& path = probe.path;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Qt's warnings on the offscreen platform would drown the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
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
    long long cpu = 0;
    long kilobytes = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "%lld %lld %ld", &painted, &cpu, &kilobytes) != 3)
        return false;
    sample = {static_cast<double>(painted - started) / 1e6, static_cast<double>(cpu) / 1e6,
              kilobytes};
    return true;
}

// The least processor time is the run least disturbed by the rest of the machine.
double Least(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int runs = 40;
    if (argc > 1)
        runs = std::max(1, std::atoi(argv[1]));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Every probe runs on the same processor: on a virtual machine the processors need not
    // run at the same speed, which would split the figures in two.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
    std::string folder = argv[0];
    folder = folder.substr(0, folder.find_last_of('/') + 1);

    // Tovrane first, the one-label window last; each is compared with the last.
    std::vector<Probe> probes{{"tovrane window", folder + "startup_tovrane", {}, {}, {}}};
    probes.push_back({"one-label window", folder + "startup_plain", {}, {}, {}});

    // One unmeasured run of each warms the file cache.
    for (const Probe& probe : probes) {
        Sample ignored{};
        if (!RunProbe(probe, ignored)) {
            std::fprintf(stderr, "probe %s failed\n", probe.path.c_str());
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (Probe& probe : probes) {
            Sample sample{};
            if (!RunProbe(probe, sample)) {
                std::fprintf(stderr, "probe %s failed\n", probe.path.c_str());
                return 1;
            }
            probe.milliseconds.push_back(sample.milliseconds);
            probe.cpuMilliseconds.push_back(sample.cpuMilliseconds);
            probe.kilobytes.push_back(sample.kilobytes);
        }
    }
    const double plain = Median(probes.back().milliseconds);
    const double plainCpu = Median(probes.back().cpuMilliseconds);
    const double plainLeast = Least(probes.back().cpuMilliseconds);
    const long plainKb = Median(probes.back().kilobytes);
    std::printf("start-up to first paint, median of %d runs each (%s platform)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("  %-24s %10s %10s %10s %12s   %s\n", "", "wall", "processor", "least proc",
                "peak RSS", "against the last row: wall, processor, least, memory");
    for (const Probe& probe : probes) {
        const double time = Median(probe.milliseconds);
        const double cpu = Median(probe.cpuMilliseconds);
        const double least = Least(probe.cpuMilliseconds);
        const long kb = Median(probe.kilobytes);
        std::printf("  %-24s %7.2f ms %7.2f ms %7.2f ms %9ld kB", probe.title.c_str(), time, cpu,
                    least, kb);
        if (&probe != &probes.back())
            std::printf("   %.3f, %.3f, %.3f, %+ld kB", time / plain, cpu / plainCpu,
                        least / plainLeast, kb - plainKb);
        std::printf("\n");
    }
    return 0;
}
