/*
 * Adds the driver's flags to those of HostOptions; parsing writes straight into the fields, so the
 * options object must stay in place until it is done.
 */
#include <CLI/CLI.hpp>
#include <iomanip>

#include "tools/driver/driver.h"

namespace Corvella::Scripts {
namespace {

platform::UtcTime ParseMoment(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    if (!stream) throw CLI::ValidationError("--now", "expected a moment such as 2030-01-31T12:00:00");
    // timegm takes the parts as UTC, where mktime would apply the machine's time zone.
    return platform::UtcTime(std::chrono::seconds(timegm(&parts)));
}

}  // namespace

void DriverOptions::AddFlags(CLI::App& app) {
    HostOptions::AddFlags(app);
    app.add_option("--seed", seed, "The seed of all chance");
    // The driver divides by this number, so 0 must be refused.
    app.add_option("--fps", fps, "Frames a second")->check(CLI::Range(1, 1000));
    app.add_option("--scene", firstScene, "The scene to start in");
    app.add_option_function<std::string>(
        "--now", [this](const std::string& text) { now = ParseMoment(text); }, "The UTC time at launch");
}

}  // namespace Corvella::Scripts
