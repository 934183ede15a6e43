#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/stand_ins/stand_ins.h"
#include "engine/engine.h"
#include "platform/analytics.h"
#include "platform/archive.h"
#include "platform/desktop/data_folder.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/speaker.h"
#include "platform/url_opener.h"

namespace CLI {
class App;
}

namespace Corvella::Scripts {

struct HostOptions {
    /// Lets the flags that the window and the driver share fill these options.
    void AddFlags(CLI::App& app);

    std::string dataFolder;
    engine::Vec2i screenSize{1280, 720};
    platform::DeviceOverrides device;
    platform::HttpOptions http;
    std::uint64_t seed = 1;
    std::string firstScene = "0_LAUNCH";
    /// A level to open at once, in place of the first scene, as the save's next level.
    int level = 0;
    /// The real disk, with the data folder locked, when not given.
    std::unique_ptr<platform::Disk> disk;
    /// JSON that the game reads in place of the content's assets at these paths, for tools and tests.
    std::map<std::string, std::string> assets;
};

/// Starts the game on the desktop's services. The window and the driver each add their own eyes, ears and clock.
class Host {
public:
    /// Throws, in words for the player, when the game cannot run here.
    Host(HostOptions options, platform::Speaker& speaker, platform::UrlOpener& urls);

    /// Gives the game what the outside services have to say, then a frame.
    void RunFrame(double seconds);
    /// Tells the game that it is closing, and gives the stand-ins' files their last attempt. When a file keeps changes
    /// that it could not write, the game stops with a reason that names what is lost.
    void AnnounceQuit();

    engine::Engine& engine() { return engine_; }
    StandIns& standIns() { return standIns_; }

private:
    /// First, so that a build without its baked pictures stops before anything touches the data folder.
    std::unique_ptr<platform::Archive> content_;
    std::unique_ptr<platform::FolderLock> lock_;
    platform::Files files_;
    platform::Device device_;
    platform::Preferences preferences_;
    std::unique_ptr<platform::Analytics> analytics_;
    std::unique_ptr<platform::Font> font_;
    std::unique_ptr<platform::Http> http_;
    StandIns standIns_{files_, preferences_, [this] { return device_.UtcNow(); }};
    engine::Engine engine_;
};

}  // namespace Corvella::Scripts
