/*
 * Holds the monkey's main loop and its checks. Launch replaces the running game with a new one on
 * the same data folder, Play alternates stretches of antics with proofs that there is a way on,
 * and Inspect throws through Fail at the first fault. One random stream seeded from the options
 * feeds every choice, so a changed order of draws gives a seed a different run.
 */
#include "tools/monkey/monkey.h"

#include "core/save/player_progress_data.h"
#include "core/save/save_file.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "level/level_manager.h"
#include "tools/monkey/invented_save.h"

namespace Corvella::Scripts {
namespace {

/// Mostly slow ones, where more happens in one frame.
constexpr int kFrameRates[]{15, 15, 15, 15, 15, 15, 15, 15, 17, 20, 20, 24, 30, 30, 60, 144};
constexpr Vec2i kScreens[]{{1280, 720}, {1024, 768}, {1680, 720}};
constexpr const char* kLanguages[]{"en", "fr", "de", "es", "ru", "id", "pt", "it"};
constexpr const char* kRegions[]{"US", "FR", "IN"};

// Which of these objects exist depends on the scene, so each is tested before use. The counters on
// screen and the saved record are checked separately, as either can be wrong alone.
bool HasNegativeBalance() {
    if (const Ref<HudController> hud = HudController::Instance) {
        if (std::min({hud->Coins->GetValue(), hud->Hearts->GetValue(), hud->Stars->GetValue()}) < 0) return true;
    }
    if (LevelManager::Instance && LevelManager::Instance->moves->GetValue() < 0) return true;
    if (!PlayerProgressData::Instance) return false;
    const PlayerProgressData& save = Record();
    return std::min({save.Coins(), save.Hearts(), save.Stars(), save.B_Rocket(), save.B_Bomb(), save.B_PinWheel(),
                     save.B_Hammer(), save.B_Torpedo(), save.B_Pot(), save.B_Random()}) < 0;
}

}  // namespace

// OneIn draws from chance_, so chance_ must be declared before draws_.
Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), chance_(options_.seed), draws_(OneIn(16)) {
    // This first launch provides the running engine that InventSave needs; the second one then
    // starts the game on the save.
    Launch("");
    platform::Files& files = *Services().files;
    if (!files.Exists(kSaveFileName)) files.Write(kSaveFileName, EncodeRecord(InventSave(chance_)));
    Launch("0_LAUNCH");
}

void Monkey::Launch(std::string scene) {
    DriverOptions launch;
    if (game_) {
        Inspect();
        launch.now = game_->Now() + AnyAbsence();
        // Must come before the reset, because Elapsed reads the running game. It already includes
        // the earlier total, hence no addition: 100 seconds before and 40 in this game give 140.
        earlierLaunches_ = Elapsed();
        game_.reset();
    }
    launch.dataFolder = options_.dataFolder;
    launch.firstScene = std::move(scene);
    launch.seed = chance_.Next();
    launch.fps = chance_.Pick(kFrameRates);
    launch.screenSize = chance_.Pick(kScreens);
    launch.device.language = chance_.Pick(kLanguages);
    launch.device.region = chance_.Pick(kRegions);
    if (options_.makeDisk) launch.disk = options_.makeDisk();
    game_ = std::make_unique<Driver>(std::move(launch));
}

void Monkey::Play(double seconds) {
    for (const double end = Elapsed() + seconds; Elapsed() < end;) {
        // Ten seconds to four minutes of game time pass between proofs, cut short at the end. The
        // last proof may run past it.
        const double nextProof = std::min(end, Elapsed() + chance_.Range(10.f, 240.f));
        while (Elapsed() < nextProof) {
            DoAntic();
            Inspect();
        }
        ProveWayOn();
    }
}

void Monkey::Inspect() const {
    if (!game_->errors.empty()) Fail("an error was logged: " + game_->errors.front());
    if (HasNegativeBalance()) Fail("a balance is negative");
}

void Monkey::Trace(std::string_view what) const {
    if (options_.trace) fmt::print(stderr, "[{:.2f}] monkey: {}\n", game_->Elapsed(), what);
}

void Monkey::Fail(std::string_view fault) const {
    throw std::runtime_error(fmt::format("{}\n{}", fault, game_->DescribeScreen()));
}

}  // namespace Corvella::Scripts
