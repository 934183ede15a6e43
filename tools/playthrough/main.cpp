/*
 * Builds a driver and a playthrough from the command line, runs the playthrough to its end and
 * prints the summary. Exit code 0 needs both a run without an exception and a close without a stop
 * reason.
 */
#include <CLI/CLI.hpp>

#include "tools/playthrough/playthrough.h"

int main(int argc, char** argv) {
    using namespace Corvella::Scripts;

    CLI::App app("Plays Hollivar by taps, from the save in a data folder or a new one to the end of the content.");
    DriverOptions launch;
    launch.fps = 20;
    launch.AddFlags(app);
    // CLI11 throws when asked for an unknown option, so this has to follow AddFlags.
    app.get_option("--data-dir")->required();  // Downloads need a real disk.
    PlaythroughOptions options;
    app.add_option("--last-area", options.lastArea, "Stop once this area is finished");
    app.add_option("--last-level", options.lastLevel, "Stop once this level is won");
    app.add_option("--shots", options.shotFolder, "Save each new kind of screen here")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    // Flushes after each line, so that progress shows at once even through a pipe.
    options.report = [](const std::string& line) { std::cout << line << std::endl; };

    try {
        Driver game(std::move(launch));
        Playthrough playthrough(game, std::move(options));
        playthrough.Run();
        game.Quit();
        fmt::print("{}\n", playthrough.Summary());
        // A close that cannot write the last changes stops the game, and the log has said why.
        return game.StopReason().empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hollivar-playthrough: {}\n", failure.what());
        return 1;
    }
}
