#pragma once

#include "tests/support/game_test.h"

namespace Corvella::Scripts {

/// Runs the core services, or the real map, with nothing else going on.
class CoreTest : public GameTest {
protected:
    /// `settings` is the JSON of the service settings.
    void StartServices(std::string settings = "{}") {
        Launch("");
        Resources::OverrideAsset("Settings/ServiceSettings", std::move(settings));
        LoadServices();
    }

    void LoadServices() {
        Resources::Content().OverrideFile("Scenes/Services.json", R"({"children": [
            {"PlayerProgressData": {}}, {"LocalizationService": {}}, {"ServerTime": {}}, {"CountryFinder": {}},
            {"extends": "Shared/Sound"}, {"extends": "Shared/Timers"}]})");
        game->LoadScene("Services");
    }

    void StartOnQuietMap(const std::function<void(PlayerData&)>& edit = {}) {
        StartFrom("2_MAP", [&](PlayerData& save) {
            save.ConversationIndex = 1;
            save.IsNewAreaStartStoryNotShown = 0;
            if (edit) edit(save);
        });
        game->Wait(3);
    }
};

}  // namespace Corvella::Scripts
