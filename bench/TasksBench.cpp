#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/runtime/EngineServices.h"
#include "engine/tasks/Tasks.h"

// One scheduler update step with 1,000 tasks waiting beside an empty one. The ratio is the figure to watch: the cost
// of a pending wait per step should stay a small constant.
namespace {

using Clock = std::chrono::steady_clock;

double emptyUpdateNs = 0.0;

Engine::Task<> WaitLong() {
    co_await Engine::Delay(3'600'000, Engine::DelayType::Game);
}

double NsPerIteration(Clock::duration elapsed, benchmark::IterationCount iterations) {
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(iterations);
}

// Each run holds the engine services, which start a fresh scheduler and stop it with what still waits.
void EmptyUpdate(benchmark::State& state) {
    const Engine::EngineServices engine;
    auto& scheduler = Engine::TaskScheduler::Instance();
    const auto start = Clock::now();
    for (auto _ : state) scheduler.Update();
    emptyUpdateNs = NsPerIteration(Clock::now() - start, state.iterations());
}

void UpdateWith1000PendingWaits(benchmark::State& state) {
    const Engine::EngineServices engine;
    auto& scheduler = Engine::TaskScheduler::Instance();
    for (int i = 0; i < 1000; ++i) WaitLong().Forget();
    const auto start = Clock::now();
    for (auto _ : state) scheduler.Update();
    const double pendingNs = NsPerIteration(Clock::now() - start, state.iterations());
    state.counters["pending"] = static_cast<double>(scheduler.PendingCount());
    state.counters["empty_ns"] = emptyUpdateNs;
    if (emptyUpdateNs > 0.0) state.counters["ratio_to_empty"] = pendingNs / emptyUpdateNs;
}

}  // namespace

BENCHMARK(EmptyUpdate);
BENCHMARK(UpdateWith1000PendingWaits);
