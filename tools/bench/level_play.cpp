/*
 * Measures a level that plays itself, once as game logic alone and once with each frame drawn.
 * Both benchmarks start from the same prepared level. Its data and the player's progress are put
 * in place before the game scene loads, and the AI is switched on a second after that.
 */
#include "board/field.h"
#include "core/save/player_progress_data.h"
#include "engine/data/resources.h"
#include "level/data/level.h"
#include "level/level_manager.h"
#include "tools/bench/frame_times.h"

namespace Corvella::Scripts {
namespace {

/// A board of nine by nine that plays itself, two taps a second, without end.
std::unique_ptr<Driver> StartEndlessLevel() {
    constexpr int kLevel = 500;
    DriverOptions options;
    options.firstScene.clear();
    auto game = std::make_unique<Driver>(std::move(options));
    Resources::OverrideAsset(Level::Path(kLevel), R"({
        "moves": 1000000, "targets": [{"kind": "Colors", "count": [1000000]}],
        "rows": [".........", ".........", ".........", ".........", ".........", ".........", ".........",
                 ".........", "........."]})");
    Instantiate(*Resources::Template("Shared/Services"));
    PlayerProgressData::Instance->SetMatchLevelNum(kLevel);
    PlayerProgressData::Instance->SetIsSingleBonusTutorialShown(1);
    PlayerProgressData::Instance->SetIsDoubleBonusTutorialShown(1);
    game->LoadScene("3_GAME");
    game->Wait(1);
    Field::Instance->SetAI(true);
    // At the default 60 frames a second this plays 600 frames before timing begins, so the level's
    // opening stays out of the figures.
    game->Wait(10);
    return game;
}

void LevelFrameWithoutDrawing(benchmark::State& state) {
    const auto game = StartEndlessLevel();
    for (auto _ : state) game->RunFrame();
    state.counters["moves"] = LevelManager::Instance->moveAfterCounter;
}

void BusyLevelFrame(benchmark::State& state) { MeasureDrawnFrames(state, *StartEndlessLevel()); }

BENCHMARK(LevelFrameWithoutDrawing)->Unit(benchmark::kMicrosecond)->MinTime(2);
// The 1800 frames are 30 seconds of game time. The p99 is then entry 1800 * 99 / 100 = 1782 of the
// sorted times.
BENCHMARK(BusyLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1800);

}  // namespace
}  // namespace Corvella::Scripts
