/*
 * Builds a driver from the command line and answers its input line by line until the game quits or
 * the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/driver/protocol.h"

int main(int argc, char** argv) {
    using namespace Corvella::Scripts;

    CLI::App app("Hollivar on a virtual clock: reads one command a line and answers each with a line of JSON.");
    DriverOptions options;
    options.AddFlags(app);
    CLI11_PARSE(app, argc, argv);

    try {
        Driver driver(std::move(options));
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            // std::endl flushes each answer, so a program on the other end of a pipe can wait for
            // it before it sends the next command.
            if (!line.empty()) std::cout << Answer(driver, line) << std::endl;
        }
        driver.Quit();
        // The log has put the reason for a stop on the terminal already.
        return driver.StopReason().empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hollivar-drive: {}\n", failure.what());
        return 1;
    }
}
