#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tools/driver/driver.h"

namespace Corvella::Scripts {

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs and draws frames, and reports the time that 99 in 100 of them stay under.
inline void MeasureDrawnFrames(benchmark::State& state, Driver& game) {
    game.Draw();
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(MillisecondsOf([&] {
            game.RunFrame();
            game.Draw();
        }));
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

}  // namespace Corvella::Scripts
