/*
 * Times the game as a whole: frames of a furnished room, the launch up to the splash scene, and
 * changes between map and level. The room comes from a save record built in code and written to a
 * memory disk before the driver starts, so the game finds it as it would a player's save.
 * SceneChange also reports memory, taking the peak from the kernel and the heap's growth from the
 * allocator.
 */
#include <malloc.h>

#include <fstream>

#include "core/save/player_progress_data.h"
#include "core/save/save_file.h"
#include "tools/bench/frame_times.h"

namespace Corvella::Scripts {
namespace {

/// A figure of this process's memory, in megabytes.
double Memory(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line reads like "VmHWM:  2048 kB". Skipping the name and its colon leaves the number,
        // and stod passes over the blanks, so this gives 2 MB.
        if (line.starts_with(figure)) return std::stod(line.substr(figure.size() + 1)) / 1024;
    }
    return 0;
}

/// The map, showing the café with all its 36 tasks done.
std::unique_ptr<Driver> EnterFullestRoom() {
    PlayerData record;
    record.CurrentAreaID = AREAS::CAFE;
    record.MatchLevelNum = 5;
    record.TutorialOfBoosterShown = 5;
    record.isPrivacyTermsAccepted = 1;
    record.isFreshGameStarted = record.IsNewAreaStartStoryNotShown = 0;
    // The area's number is one more than its index in the list. The first 35 characters become '1'
    // and any after them stay.
    record.DecorOptionSelectedList.at(static_cast<int>(AREAS::CAFE) - 1).DecorOptionStatus.replace(0, 35, 35, '1');
    record.TodoList = {{Tasks::TaskID::A6_CAFE_R_OFFER_STAND}};

    DriverOptions options;
    options.firstScene = "2_MAP";
    options.disk = platform::MakeMemoryDisk();
    options.disk->Append(fmt::format("/memory/{}", kSaveFileName), EncodeRecord(record));
    auto game = std::make_unique<Driver>(std::move(options));
    game->Wait(3);
    return game;
}

void FullestRoomFrame(benchmark::State& state) { MeasureDrawnFrames(state, *EnterFullestRoom()); }

void LaunchToTheSplashsFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Driver game({});
        game.WaitUntil([] { return Scenes::Active() == "1_SPLASH"; });
        game.Draw();
        // This is virtual time that the game let pass before the splash, whereas the benchmark's
        // own figure is real time.
        state.counters["waits_s"] = game.Elapsed();
    }
}

/// Back and forth between the fullest room and a level, each with its first drawn frame.
void SceneChange(benchmark::State& state) {
    constexpr int kWarmUp = 10;
    const auto game = EnterFullestRoom();
    int changes = 0;
    double slowest = 0, settled = 0;
    std::ofstream("/proc/self/clear_refs") << 5;  // Forgets the peak of the benchmarks before this one.
    game->Draw();
    for (auto _ : state) {
        slowest = std::max(slowest, MillisecondsOf([&] {
                               // The game starts on the map, so even counts go to the level and
                               // odd ones back to the map.
                               game->LoadScene(changes % 2 ? "2_MAP" : "3_GAME");
                               game->Draw();
                           }));
        // What the first ten changes leave on the heap is not counted as growth. Ten and the 210
        // iterations are both even, so both heap readings are taken on the map; an odd number
        // would compare a level with a map.
        if (++changes == kWarmUp) settled = static_cast<double>(mallinfo2().uordblks);
        // The recorded sounds would otherwise pile up and pass for growth of the game's heap.
        game->speaker.played.clear();
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["peak_MB"] = Memory("VmHWM");
    state.counters["heap_growth_MB"] = (static_cast<double>(mallinfo2().uordblks) - settled) / (1 << 20);
}

BENCHMARK(FullestRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(LaunchToTheSplashsFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(SceneChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(210);

}  // namespace
}  // namespace Corvella::Scripts
