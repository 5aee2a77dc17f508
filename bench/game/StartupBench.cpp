// Time from starting the program to its first drawn frame, in a window and
// headless: the game is started as a child process (`play --frames 1`), and
// the clock stops when its log says the first frame was drawn. "cold" starts
// on an empty data directory, "warm" on the directory a previous start left.
// The time to the child's exit is printed too.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

constexpr double FirstFrameGoalMs = 400.0;
// Searched for as a substring of each line the child writes to stderr, so it must match the
// program's log wording.
constexpr const char* FirstFrameMark = "first frame drawn";

// Times in milliseconds since just before the spawn; -1 means the event was not seen.
struct Start {
    double firstFrameMs = -1.0;
    double exitMs = -1.0;
};

// Spawns the program with its stderr on a pipe and its stdout discarded, reads the pipe to its
// end, then waits for the child. A failed pipe or spawn returns both times as -1, which FirstFrame
// takes as no frame drawn.
Start RunOnce(const std::vector<std::string>& args) {
    using Clock = std::chrono::steady_clock;
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must stay alive through the spawn; the list
    // has to end with a null pointer.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Start result;
    const Clock::time_point t0 = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or fgets would never see end of file and the loop
    // below would not finish.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return result;
    }
    FILE* err = fdopen(fds[0], "r");
    char line[4096];
    // Reading goes on after the mark is found, so the child cannot block on a full pipe before it
    // exits. Only the first matching line sets the time.
    while (err && std::fgets(line, sizeof line, err)) {
        if (result.firstFrameMs < 0 && std::string(line).find(FirstFrameMark) != std::string::npos) {
            result.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }
    if (err) std::fclose(err);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return result;
}

void FirstFrame(benchmark::State& state, bool headless, bool warm) {
    // The process id keeps benches running at the same time apart, but the cases of one process
    // share the directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-startup-" + std::to_string(::getpid()));
    std::error_code ec;
    std::vector<std::string> args{QUORVEL_EXECUTABLE, "play", "--frames", "1", "--data-dir", dir.string()};
    if (headless) args.push_back("--headless");
    double first = 0.0, exit = 0.0;
    int runs = 0;
    // One untimed start fills the directory; the timed runs then reuse it without clearing.
    if (warm) {
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        RunOnce(args);  // leaves what a first start leaves
    }
    for (auto _ : state) {
        if (!warm) {
            std::filesystem::remove_all(dir, ec);
            std::filesystem::create_directories(dir, ec);
        }
        const Start s = RunOnce(args);
        if (s.firstFrameMs < 0) {
            // SkipWithError does not leave a range-based loop by itself, hence the break.
            state.SkipWithError("the program drew no frame (or said nothing about it)");
            break;
        }
        // Manual time is given in seconds: a first frame at 250 ms is recorded as 0.25. Clearing
        // the directory and the child's shutdown stay out of it.
        state.SetIterationTime(s.firstFrameMs / 1e3);
        first += s.firstFrameMs;
        exit += s.exitMs;
        ++runs;
    }
    std::filesystem::remove_all(dir, ec);
    // Avoids dividing by zero when the very first run failed.
    if (runs == 0) return;
    state.counters["first_frame_ms"] = first / runs;
    state.counters["exit_ms"] = exit / runs;
    state.counters["first_frame_ms_goal"] = FirstFrameGoalMs;
}

void BM_FirstFrameHeadless(benchmark::State& state) {
    FirstFrame(state, true, false);
}
void BM_FirstFrameWindowCold(benchmark::State& state) {
    FirstFrame(state, false, false);
}
void BM_FirstFrameWindowWarm(benchmark::State& state) {
    FirstFrame(state, false, true);
}
BENCHMARK(BM_FirstFrameHeadless)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameWindowCold)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameWindowWarm)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
