#pragma once

#include <string>

namespace benchmark {
class State;
}

/// For a benchmark whose figures count all that the process holds, and so also what earlier benchmarks left behind:
/// it runs again, alone, in a fresh process of the same program, and the first run reports that one's counters.
///
///     void memory(benchmark::State& state) {
///         if (OwnProcess::reportedFromChild(state, "memory"))
///             return;
///         for (auto _ : state) { ... }
///         OwnProcess::handToParent(state);
///     }
namespace vespry::OwnProcess {

/// In the first run, starts the child, waits for it and copies its counters: true. In the child: false.
bool reportedFromChild(benchmark::State& state, const std::string& benchmark);
/// In the child, passes its counters on; elsewhere it does nothing.
void handToParent(const benchmark::State& state);

} // namespace vespry::OwnProcess
