/*
 * Provides the shared steps for checking shipped content, and tests that templates, scenes,
 * settings and sounds load. OpenMap has to come before ShowArea, which works on the running game's
 * area loader. Hosted maps a download address to a file on disk, which lets ShowArea put a bundle
 * in place without a download. WholeTemplates works out from the JSON text which templates stand
 * on their own, and the loading test goes through that list.
 */
#include "tests/content/content_test.h"

#include <filesystem>
#include <regex>
#include <set>

#include "board/matches.h"
#include "board/pool/object_pooler.h"
#include "core/settings/boost_settings.h"
#include "core/settings/debug_settings.h"
#include "core/settings/game_settings.h"
#include "core/settings/service_settings.h"
#include "core/sound/sound_ids.h"
#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/areas/game_assets_url.h"
#include "home/areas/my_area_controller.h"
#include "home/story/conversation_manager.h"
#include "level/data/target.h"
#include "level/tutorial/tutorial_settings.h"
#include "platform/desktop/install_paths.h"

namespace Corvella::Scripts {
namespace {

// Works by exclusion, so a folder that is not listed here counts as one of templates.
bool HoldsTemplates(std::string_view path) {
    constexpr std::array kOthers{"Levels/", "Pictures/", "Scenes/", "Settings/", "Targets/"};
    return std::ranges::none_of(kOthers, [path](const char* folder) { return path.starts_with(folder); });
}

template <class Id>
void ExpectClips(std::string_view folder) {
    // The enum's names double as file names: an id HitVariations_1 in Effects is read from
    // Audio/Effects/HitVariations_1.ogg. An Ogg file begins with the bytes OggS, so an empty file
    // or another format fails too.
    for (const Id id : ValuesOf<Id>()) {
        const AudioClip clip(fmt::format("{}/{}", folder, NameOf(id)));
        EXPECT_TRUE(Resources::Content().ReadFile("Audio/" + clip.Name() + ".ogg").starts_with("OggS")) << clip.Name();
    }
}

}  // namespace

void Content::OpenMap() {
    Launch("2_MAP");
    game->Wait(0.2);
}

Ref<MyAreaController> Content::ShowArea(AREAS area) {
    const int number = static_cast<int>(area);
    // An empty bundle name means that the area is built in and needs no file.
    if (const std::string bundle = AssetBundleController::GetAssetBundleName(number); !bundle.empty()) {
        const int version = AssetBundleController::GetAssetBundleVersion(number);
        const std::filesystem::path file = AssetBundleController::GetAssetBundleFilePath(bundle);
        // copy_file does not create folders, so they are made first. A bundle that is already
        // there from an earlier call is kept.
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(Hosted(GameAssetsUrl::Instance->GetAreaAssetBundleUrl(area, version)), file,
                                   std::filesystem::copy_options::skip_existing);
    }
    // The area on the map is unloaded before the next is loaded, and a frame runs before the new
    // controller is fetched.
    AreaLoaderManager::Instance->UnloadAssetManually();
    AreaLoaderManager::Instance->LoadAssetManually(area);
    game->RunFrame();
    return AreaLoaderManager::Instance->GetCurrentAreaController();
}

std::vector<AREAS> Content::Areas() {
    const std::vector<AREAS> all = ValuesOf<AREAS>();
    // Leaves out the first value and takes the AreaCount values after it. With a count of 3 these
    // are the values at 1, 2 and 3.
    return {all.begin() + 1, all.begin() + 1 + GameSettings::Load().AreaCount};
}

std::vector<std::vector<ConversationData>> Content::Conversations() {
    std::vector<std::vector<ConversationData>> conversations;
    // The last index is included. Indices without text are dropped, so a position in the result is
    // not a conversation's index.
    for (int index = 0; index <= ConversationManager::GetAreaLastConversationIndex(LastArea()); ++index) {
        auto rows = LoadConversations::Instance->GetConversationText(index);
        if (!rows.empty()) conversations.push_back(std::move(rows));
    }
    return conversations;
}

std::vector<std::string> Content::WholeTemplates() {
    // Matches the text, not parsed JSON, so "extends" must be followed by a colon and exactly one
    // space. The first group tells the two kinds of mention apart and the second is the path.
    const std::regex mention(R"re(("extends": "|"@)([^"]+)")re");
    std::vector<std::string> templates;
    std::set<std::string> extended, named;
    for (const std::string& path : Resources::List("")) {
        if (HoldsTemplates(path)) templates.push_back(path);
        // Scenes are not listed as templates, but they are read for the templates they mention.
        if (!HoldsTemplates(path) && !path.starts_with("Scenes/")) continue;
        const std::string text = Resources::Content().ReadFile(path + ".json");
        for (std::sregex_iterator use(text.begin(), text.end(), mention), end; use != end; ++use) {
            (use->str(1).ends_with('@') ? named : extended).insert(use->str(2));
        }
    }
    // Drops a template that others extend and nobody names with @. One that is both extended and
    // named stays, and so does one that is never mentioned.
    std::erase_if(templates, [&](const std::string& path) { return extended.contains(path) && !named.contains(path); });
    return templates;
}

std::string Content::Hosted(const std::string& url) {
    // Cuts off as many characters as the file host's address has, without comparing them, so the
    // url must begin with that address.
    return platform::InstallPaths::Host() + url.substr(ServiceSettings::Load().FileHost().size());
}

TEST_F(Content, EveryTemplateSceneAndAssetLoads) {
    Launch("");
    for (const auto& paths : {Resources::List("Scenes"), WholeTemplates()}) {
        // An empty list would pass the loop below without checking anything.
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths) EXPECT_NO_THROW(Resources::Template(path)) << path;
    }
    for (const std::string& path : Resources::List("Targets")) {
        EXPECT_NO_THROW(Resources::Asset<TargetScriptable>(path)) << path;
    }
    // These have no expectation around them: an exception from a load fails the test by itself.
    GameSettings::Load();
    DebugSettings::Load();
    ServiceSettings::Load();
    BoostSettings::Load();
    TutorialSettings::Load();
    Resources::Asset<PoolerScriptable>("Settings/PoolSettings");
    Resources::Asset<BonusMatchesSettings>("Settings/BonusMatchesSettings");
}

TEST_F(Content, EverySoundAndVoiceLineHasItsClip) {
    Launch("");
    ExpectClips<Sound>("Effects");
    ExpectClips<GRACEVOICEID>("Grace");
    ExpectClips<OLIVERVOICEID>("Oliver");
}

}  // namespace Corvella::Scripts
