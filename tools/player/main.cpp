/*
 * Runs a batch of levels through the reference player on a single driver and prints one JSON line
 * per level. The moves array follows the order of the seeds, with null where a seed was not won.
 * Stalls and errors go to standard error, which keeps the results fit for a pipe. An exception
 * ends the whole batch with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "economy/counters/gui_counter.h"
#include "level/level_manager.h"
#include "tools/driver/protocol.h"
#include "tools/player/reference_player.h"

namespace {

using namespace Corvella::Scripts;

struct Options {
    std::vector<int> levels;
    int firstSeed = 1;
    int seeds = 20;
    int moves = 0;
    int fps = 15;
};

/// The moves that a win took, or null.
Json PlayOnce(Driver& game, int level, int seed, int moves) {
    ReferencePlayer player(game);
    player.Open(level, seed);
    // Has to follow Open, which loads the level that the counter belongs to. Zero or less keeps
    // the level's own limit.
    if (moves > 0) LevelManager::Instance->moves->SetValue(moves);
    const ReferencePlayer::Outcome outcome = player.PlayOut();
    // A stall yields null just as a loss does, so this message is what tells them apart.
    if (outcome == ReferencePlayer::Outcome::Stalled) {
        fmt::print(stderr, "level {} stalls on seed {}: {}\n", level, seed, Answer(game, "state"));
    }
    return outcome == ReferencePlayer::Outcome::Won ? Json(player.MovesMade()) : Json();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays levels and prints, for each, the moves that every seed took to win.");
    Options options;
    app.add_option("levels", options.levels)->required()->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed);
    app.add_option("--seeds", options.seeds)->check(CLI::PositiveNumber);
    app.add_option("--moves", options.moves, "In place of each level's own limit");
    app.add_option("--fps", options.fps)->check(CLI::Range(1, 1000));
    CLI11_PARSE(app, argc, argv);

    try {
        DriverOptions launch;
        launch.firstScene = "3_GAME";
        launch.fps = options.fps;
        Driver game(std::move(launch));
        for (const int level : options.levels) {
            Json moves = Json::array();
            // With the defaults this plays seeds 1 to 20, and entry i belongs to seed 1 + i.
            for (int i = 0; i < options.seeds; ++i)
                moves.push_back(PlayOnce(game, level, options.firstSeed + i, options.moves));
            fmt::print("{}\n", Json{{"level", level}, {"moves", moves}}.dump());
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hollivar-player: {}\n", failure.what());
        return 1;
    }
}
