#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>

#include "tools/driver/protocol.h"

namespace {

platform::UtcTime ParseMoment(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    if (!stream) throw CLI::ValidationError("--now", "expected a moment such as 2030-01-31T12:00:00");
    return platform::UtcTime(std::chrono::seconds(timegm(&parts)));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Corvella::Scripts;

    CLI::App app("Hollivar on a virtual clock: reads one command a line and answers each with a line of JSON.");
    DriverOptions options;
    options.AddFlags(app);
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000));
    app.add_option("--scene", options.firstScene, "The scene to start in");
    app.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseMoment(text); }, "The UTC time at launch");
    CLI11_PARSE(app, argc, argv);

    try {
        Driver driver(std::move(options));
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            if (!line.empty()) std::cout << Answer(driver, line) << std::endl;
        }
        driver.Quit();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hollivar-drive: {}\n", failure.what());
        return 1;
    }
}
