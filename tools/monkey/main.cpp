/*
 * Runs the monkey once per seed, each time in a forked child with its own temporary folder, and
 * counts the children that do not exit with 0. Run does the work inside the child and turns any
 * exception into a printed line and a false result. The parent only reads exit statuses, prints a
 * command for each failed seed, and returns 1 if there was one.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "platform/desktop/install_paths.h"
#include "tools/driver/temp_folder.h"
#include "tools/monkey/kill_trial.h"

namespace {

using namespace Corvella::Scripts;

struct Options {
    int firstSeed = 1;
    int runs = 1;
    double minutes = 10;
    bool kill = false;
    bool trace = false;
    std::string shot;
};

bool Run(const Options& options, const MonkeyOptions& setup) {
    // Declared outside the try, so that the handler can still photograph the game. It is empty if
    // the kill trial or the launch itself threw.
    std::optional<Monkey> monkey;
    try {
        if (options.kill) KillWhilePlaying(setup);
        // After a kill trial this starts on the same folder, and so goes on from the save that the
        // killed process left.
        monkey.emplace(setup);
        options.kill ? monkey->ProveWayOn() : monkey->Play(options.minutes * 60);
        fmt::print("seed {}: {:.1f} minutes without a fault\n", setup.seed, monkey->Elapsed() / 60);
        return true;
    } catch (const std::exception& failure) {
        fmt::print("seed {}: {}\n", setup.seed, failure.what());
        if (monkey && !options.shot.empty()) monkey->game().SaveScreenshot(options.shot);
        return false;
    }
}

/// In a process of its own, so that a crash ends only this run and no run leaves anything to the next.
bool RunApart(const Options& options, std::uint64_t seed) {
    const TempFolder folder;
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    // std::exit does not unwind the stack, so the child leaves the folder alone and the parent
    // deletes it after the wait.
    if (child == 0)
        std::exit(Run(options, {.seed = seed, .dataFolder = folder.Path(), .trace = options.trace}) ? 0 : 1);
    int status = 0;
    // The status is 0 only for a normal exit with code 0, so a crash counts as a failure, as does
    // a fork that did not work.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tries to break the game with random play, from saves spread over all of it.");
    Options options;
    app.add_option("--seed", options.firstSeed, "The seed of the first run; each further run takes the next");
    app.add_option("--runs", options.runs)->check(CLI::PositiveNumber);
    app.add_option("--minutes", options.minutes, "Game time for each run")->check(CLI::PositiveNumber);
    app.add_flag("--kill", options.kill, "Kills each run at a random moment, and goes on from its save");
    app.add_flag("--trace", options.trace, "Prints everything that the monkey does");
    app.add_option("--shot", options.shot, "A PNG file for the screen at a fault");
    CLI11_PARSE(app, argc, argv);
    try {
        platform::InstallPaths::RequireBaked();
    } catch (const std::runtime_error& missing) {
        fmt::print(stderr, "hollivar-monkey: {}\n", missing.what());
        return 1;
    }

    int failures = 0;
    for (int seed = options.firstSeed; seed < options.firstSeed + options.runs; ++seed) {
        if (RunApart(options, seed)) continue;
        ++failures;
        fmt::print("To repeat: {} --seed {} --minutes {}{} --trace\n", argv[0], seed, options.minutes,
                   options.kill ? " --kill" : "");
    }
    fmt::print("{} of {} runs failed\n", failures, options.runs);
    return failures > 0;
}
