/*
 * Runs a benchmark in a fresh process of the same program and brings its counters back through a
 * temporary file. An environment variable names that file and also tells the two processes apart:
 * where it is set, reportedFromChild returns false and the benchmark does its work, then
 * handToParent writes the counters. The parent waits, reads them into its own state and skips the
 * work.
 */
#include "support/OwnProcess.h"

#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace vespry::OwnProcess {

namespace {

/// Names the file into which the child writes its counters, a "name value" line each.
constexpr char COUNTERS_VARIABLE[] = "VESPRY_BENCH_COUNTERS";

int runChild(const std::string& benchmark, const std::filesystem::path& counters) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The end of the pattern admits "name" and "name/iterations:1", but not a longer name that
    // merely starts the same.
    std::string filter = fmt::format("--benchmark_filter=^{}(/|$)", benchmark);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), filter.data(), nullptr};
    std::string variable = fmt::format("{}={}", COUNTERS_VARIABLE, counters.string());
    std::vector<char*> environment{variable.data()};
    for (char** each = environ; *each; ++each)
        environment.push_back(*each);
    // Both lists must end with a null pointer, which is how posix_spawn finds their ends.
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keeps the child's own report out of the parent's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool reportedFromChild(benchmark::State& state, const std::string& benchmark) {
    if (std::getenv(COUNTERS_VARIABLE))
        return false;
    const TempDirectory directory;
    const std::filesystem::path counters = directory.path() / "counters";
    for (auto _ : state) {
        if (runChild(benchmark, counters) != 0) {
            state.SkipWithError("The benchmark failed in its own process");
            return true;
        }
    }
    std::ifstream read(counters);
    std::string name;
    double value = 0;
    while (read >> name >> value)
        state.counters[name] = value;
    return true;
}

void handToParent(const benchmark::State& state) {
    const char* file = std::getenv(COUNTERS_VARIABLE);
    if (!file)
        return;
    std::ofstream write(file);
    // fmt writes as many digits as reading the same double back needs; the stream alone would stop
    // at six.
    for (const auto& [name, counter] : state.counters)
        write << name << ' ' << fmt::format("{}", counter.value) << '\n';
}

} // namespace vespry::OwnProcess
