/*
 * Runs the game in a desktop window. main parses the flags, Play builds the window, the services
 * and the Host, and RunUntilQuit loops over input, frame and drawing until the game asks to quit.
 * The reason for a stop travels back up as a string, and an empty one means a normal close.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/host.h"
#include "engine/draw/renderer.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/services.h"
#include "platform/desktop/window.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Returns why the game stopped, or nothing when it was closed.
std::string RunUntilQuit(Corvella::Scripts::Host& host, platform::Window& window) {
    engine::Engine& game = host.engine();
    engine::Renderer renderer(window.graphics());
    for (Clock::time_point lastFrame = Clock::now(); !game.QuitRequested();) {
        for (const platform::InputEvent& event : window.PollEvents()) game.Handle(event);
        // While paused, no frame runs; the loop waits up to a quarter of a second for events and
        // checks again. Resetting lastFrame keeps the paused time out of the next frame's length.
        if (game.IsPaused()) {
            window.WaitForEvents(0.25);
            lastFrame = Clock::now();
            continue;
        }
        // One reading serves both as the end of the last interval and as the base of the sleep: at
        // 60 frames a second the loop sleeps until about 15.8 ms after it.
        const Clock::time_point now = Clock::now();
        host.RunFrame(Seconds(now - std::exchange(lastFrame, now)).count());
        renderer.Draw();
        window.graphics().Present();
        // A little short of a frame, so that a display that paces the frames itself is never kept waiting.
        std::this_thread::sleep_until(now + Seconds(0.95 / engine::Time::TargetFrameRate()));
    }
    host.AnnounceQuit();
    return game.StopReason();
}

std::string Play(Corvella::Scripts::HostOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = platform::DefaultDataFolder();
    // Replaces the default seed of 1, so that each run differs.
    options.seed = std::random_device()();
    // Built before options is moved into the Host below.
    const std::string logPath = options.dataFolder + "/hollivar.log";

    platform::Window window("Hollivar", {options.screenSize.x, options.screenSize.y}, platform::Window::Visible);
    const auto speaker = platform::MakeSpeaker();
    const auto urls = platform::MakeUrlOpener();
    // Declared after the window, speaker and opener, so it is destroyed before the objects it
    // refers to.
    Corvella::Scripts::Host host(std::move(options), *speaker, *urls);
    // Set only once the Host stands: its constructor locks the data folder, so a start that fails
    // on the lock does not open this log file.
    platform::Log::SetSink(platform::MakeLogFile(logPath));
    return RunUntilQuit(host, window);
}

int Fail(const std::string& reason) {
    platform::ShowFailure("Hollivar cannot go on", reason);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Hollivar: blast puzzles, win stars and renovate fourteen rooms.");
    Corvella::Scripts::HostOptions options;
    options.AddFlags(app);
    // On --help or a bad flag this macro returns from main, before any window opens.
    CLI11_PARSE(app, argc, argv);
    try {
        // The log has put the reason for a stop on the terminal already.
        const std::string stop = Play(std::move(options));
        return stop.empty() ? 0 : Fail(stop);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hollivar: {}\n", failure.what());
        return Fail(failure.what());
    }
}
