/*
 * Ties the shared command-line flags to the fields of HostOptions. A flag that is not given leaves
 * the field's default in place.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>

#include "app/host.h"

namespace Corvella::Scripts {
namespace {

engine::Vec2i ParseSize(const std::string& text) {
    constexpr int kSmallest = 240, kLargest = 4096;
    int width = 0, height = 0;
    char more = 0;
    // The trailing %c catches leftover text: "1280x720" converts two values and passes,
    // "1280x720p" converts three and fails. Five digits at most keep the numbers within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) == 2;
    // Height is at least 240 and width lies between height and 4096, so a square passes and height
    // cannot exceed 4096 either.
    if (!parsed || height < kSmallest || width < height || width > kLargest) {
        throw CLI::ValidationError("--size", "expected a landscape size such as 1280x720");
    }
    return {width, height};
}

}  // namespace

// CLI11 keeps references to these fields, so the options must stay in place until parsing is done.
void HostOptions::AddFlags(CLI::App& app) {
    app.add_option("--data-dir", dataFolder, "The folder of the save, the preferences and the downloads");
    app.add_option_function<std::string>(
        "--size", [this](const std::string& text) { screenSize = ParseSize(text); }, "The screen, as WIDTHxHEIGHT");
    app.add_option("--language", device.language, "The device's language, such as fr");
    app.add_option("--region", device.region, "The device's region, such as FR");
    // The range starts at 1 because 0 stands for no level.
    app.add_option("--level", level, "Opens this level at once, and makes it the save's next level")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
}

}  // namespace Corvella::Scripts
