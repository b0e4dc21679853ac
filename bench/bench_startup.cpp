// Start-up to first paint of grosiwo against the smallest Qt Widgets
// program: each run starts the probe program, which exits after its first
// paint, and waits for it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace {

void runProgram(benchmark::State& state, const std::string& program) {
  for (auto _ : state) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the probe");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the probe failed");
  }
}

void BM_SmallestQtProgram(benchmark::State& state) { runProgram(state, PROBE_SMALLEST); }
void BM_GrosiwoStartup(benchmark::State& state) { runProgram(state, PROBE_GROSIWO); }

BENCHMARK(BM_SmallestQtProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrosiwoStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
