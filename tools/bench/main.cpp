/*
 * Checks for the baked content before any benchmark starts, then leaves the command line to the
 * benchmark library; missing content or an unknown argument ends the program with 1.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/desktop/install_paths.h"

int main(int argc, char** argv) {
    try {
        platform::InstallPaths::RequireBaked();
    } catch (const std::runtime_error& missing) {
        fmt::print(stderr, "hollivar-bench: {}\n", missing.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
