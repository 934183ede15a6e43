#include "app/host.h"

#include <fmt/core.h>

#include <cctype>

#include "app/component_types.h"
#include "core/flow/launch.h"
#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "engine/data/resources.h"
#include "level/data/level.h"
#include "platform/desktop/install_paths.h"
#include "platform/desktop/services.h"

namespace Corvella::Scripts {
namespace {

// Only an empty host folder is replaced by the installed one; a folder that the caller has set is
// kept.
std::unique_ptr<platform::Http> MakeHttpWithLocalHost(platform::HttpOptions options) {
    if (options.hostFolder.empty()) options.hostFolder = platform::InstallPaths::Host();
    return platform::MakeHttp(std::move(options));
}

std::unique_ptr<platform::Archive> OpenContent() {
    platform::InstallPaths::RequireBaked();
    return platform::OpenFolders({platform::InstallPaths::Content(), platform::InstallPaths::BakedContent()});
}

/// Has the level's scene open level `number` as the save's next level, and names that scene.
std::string SceneThatOpens(int number) {
    // The check comes before the preference is written, so asking for a level that does not exist
    // throws and leaves the stored value as it was.
    if (!engine::Resources::Exists(Level::Path(number))) {
        throw std::runtime_error(
            fmt::format("There is no level {}: content/{}.json is missing.", number, Level::Path(number)));
    }
    Prefs().SetInt(Pref::kOpenLevelTest, number);
    return GameManager::GAMEPLAY_SCENE;
}

}  // namespace

// Members are built in the order of their declaration. lock_ has to come before files_, because it
// tests options.disk and files_ then moves it away: the other way round, the pointer would be null
// and the folder would be locked even for a given disk. standIns_ is built by its initializer in
// the header, ahead of engine_, which takes pointers into it.
Host::Host(HostOptions options, platform::Speaker& speaker, platform::UrlOpener& urls)
    : content_(OpenContent()),
      lock_(options.disk ? nullptr : std::make_unique<platform::FolderLock>(options.dataFolder)),
      files_(options.dataFolder, options.disk ? std::move(options.disk) : platform::MakeDisk()),
      device_(std::move(options.device)),
      preferences_(files_, [this] { return device_.UtcNow(); }),
      analytics_(platform::MakeAnalyticsFile(files_)),
      font_(platform::MakeFont()),
      http_(MakeHttpWithLocalHost(std::move(options.http))),
      engine_(
          {
              .analytics = analytics_.get(),
              .content = content_.get(),
              .device = &device_,
              .files = &files_,
              .font = font_.get(),
              .http = http_.get(),
              .preferences = &preferences_,
              .speaker = &speaker,
              .urls = &urls,
              .consent = &standIns_.consent,
              .primaryAds = &standIns_.primaryAds,
              .fallbackAds = &standIns_.fallbackAds,
              .shareSheet = &standIns_.shareSheet,
              .store = &standIns_.store,
          },
          options.screenSize, options.seed) {
    // The overrides go in before the first scene is loaded, so that scene reads them. The JSON is
    // moved out of options.assets, which is not used again.
    for (auto& [path, json] : options.assets) engine::Resources::OverrideAsset(path, std::move(json));
    RegisterGameComponents();
    // Before the first scene writes to the folder.
    PlayerProgressData::CheckReadable();
    GameLaunchController::InitStepOne();
    // A level above 0 wins over firstScene: with level 12, the default "0_LAUNCH" is replaced by
    // the gameplay scene. With level 0 the given scene stands, and an empty name loads none.
    if (options.level > 0) options.firstScene = SceneThatOpens(options.level);
    if (!options.firstScene.empty()) engine::Scenes::Load(options.firstScene);
}

void Host::RunFrame(double seconds) {
    // Replies are delivered before the engine's frame, so the game can act on them within the same
    // frame.
    standIns_.switchboard.Deliver();
    standIns_.store.KeepWhenDue();
    engine_.RunFrame(seconds);
}

void Host::AnnounceQuit() {
    // The game is told first, so that whatever it writes on closing is settled before the losses
    // are counted below.
    engine_.AnnounceQuit();
    // A game that has stopped has said why, and writes nothing more.
    if (!engine_.StopReason().empty()) return;
    if (const auto failure = standIns_.store.KeepLast())
        engine::Application::ReportLost("the store's ledger", *failure);
    // With nothing lost, no reason is set, and the program can end as a normal close.
    if (engine::Application::Get().Lost().empty()) return;
    std::string reason =
        "The last changes could not be written to the disk, so all that changed since the last "
        "write that succeeded is lost.";
    for (auto [files, why] : engine::Application::Get().Lost()) {
        // The pair is a copy, so the capital letter changes only the message: "the store's ledger"
        // becomes "The store's ledger".
        files[0] = static_cast<char>(std::toupper(files[0]));
        reason += fmt::format("\n{}: {}", files, why);
    }
    engine::Application::Stop(reason);
}

}  // namespace Corvella::Scripts
