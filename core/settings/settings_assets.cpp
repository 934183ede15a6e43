/*
 * Connects the settings structs with the assets that fill them. Each Describe registers the
 * members of its struct under text names, and each Load asks Resources for the asset at a fixed
 * path and hands it out as a const reference. BoostParameters has no Load, because its objects are
 * the rows of the list in BoostSettings, which Of searches by kind. GetAttribute picks a game
 * setting by name at run time, and FileHost supplies a fallback for an empty address.
 */
#include "core/settings/boost_settings.h"
#include "core/settings/debug_settings.h"
#include "core/settings/game_settings.h"
#include "core/settings/service_settings.h"
#include "engine/data/type.h"
#include "platform/http.h"

namespace Corvella::Scripts {

// The text is separate from the member beside it, so renaming a member does not rename its entry.
// A new member needs a line here too, since C++ does not list a struct's members by itself.
void GameSettings::Describe(Type<GameSettings>& type) {
    type.Field("CapOfLife", &GameSettings::CapOfLife)
        .Field("coins", &GameSettings::coins)
        .Field("refillLifeCost", &GameSettings::refillLifeCost)
        .Field("TotalTimeForRestLifeHours", &GameSettings::TotalTimeForRestLifeHours)
        .Field("TotalTimeForRestLifeMin", &GameSettings::TotalTimeForRestLifeMin)
        .Field("TotalTimeForRestLifeSec", &GameSettings::TotalTimeForRestLifeSec)
        .Field("failAttempts", &GameSettings::failAttempts)
        .Field("continuePrice", &GameSettings::continuePrice)
        .Field("ExtraContinuePrice", &GameSettings::ExtraContinuePrice)
        .Field("movesContinue", &GameSettings::movesContinue)
        .Field("goMap", &GameSettings::goMap)
        .Field("afterLevel", &GameSettings::afterLevel)
        .Field("openMenuPlay", &GameSettings::openMenuPlay)
        .Field("MatchLevelMax", &GameSettings::MatchLevelMax)
        .Field("AreaCount", &GameSettings::AreaCount)
        .Field("AreasInsideTheBuild", &GameSettings::AreasInsideTheBuild)
        .Field("AreaCardsInTheBuild", &GameSettings::AreaCardsInTheBuild)
        .Field("StartBundleID", &GameSettings::StartBundleID)
        .Field("EndBundleID", &GameSettings::EndBundleID)
        .Field("Bathroom", &GameSettings::Bathroom)
        .Field("luxuryroom", &GameSettings::luxuryroom)
        .Field("partylounge", &GameSettings::partylounge)
        .Field("privatepool", &GameSettings::privatepool)
        .Field("boutiquestore", &GameSettings::boutiquestore)
        .Field("garagerockandroll", &GameSettings::garagerockandroll)
        .Field("beachspa", &GameSettings::beachspa)
        .Field("rooftop", &GameSettings::rooftop)
        .Field("weddingvenue", &GameSettings::weddingvenue)
        .Field("coinsReward", &GameSettings::coinsReward)
        .Field("mapType", &GameSettings::mapType)
        .Field("fallingCurve", &GameSettings::fallingCurve);
}

const GameSettings& GameSettings::Load() { return Resources::Asset<GameSettings>("Settings/GameSettings"); }

template <class T>
T GameSettings::GetAttribute(std::string_view name) const {
    // Both the name and T have to fit: "coins" as int finds the member, while "coins" as bool
    // throws.
    return FieldOf<T>(*this, name);
}

// The template's body is visible in this source file only, so other files can link against just
// the types instantiated here. A call with another type, such as float, compiles there but fails
// at link time until a line for it is added.
template int GameSettings::GetAttribute(std::string_view) const;
template bool GameSettings::GetAttribute(std::string_view) const;
template MapTypes GameSettings::GetAttribute(std::string_view) const;

void DebugSettings::Describe(Type<DebugSettings>& type) {
    type.Field("TimeScaleUI", &DebugSettings::TimeScaleUI)
        .Field("TimeScaleItems", &DebugSettings::TimeScaleItems)
        .Field("AI", &DebugSettings::AI)
        .Field("enableShortcuts", &DebugSettings::enableShortcuts)
        .Field("Win", &DebugSettings::Win)
        .Field("Lose", &DebugSettings::Lose)
        .Field("Restart", &DebugSettings::Restart)
        .Field("Back", &DebugSettings::Back)
        .Field("Regen", &DebugSettings::Regen);
}

const DebugSettings& DebugSettings::Load() { return Resources::Asset<DebugSettings>("Settings/DebugSettings"); }

void ServiceSettings::Describe(Type<ServiceSettings>& type) {
    type.Field("timeUrl", &ServiceSettings::timeUrl)
        .Field("geolocationUrl", &ServiceSettings::geolocationUrl)
        .Field("reachabilityUrl", &ServiceSettings::reachabilityUrl)
        .Field("fileHostUrl", &ServiceSettings::fileHostUrl)
        .Field("privacyUrl", &ServiceSettings::privacyUrl)
        .Field("termsUrl", &ServiceSettings::termsUrl)
        .Field("storeUrl", &ServiceSettings::storeUrl)
        .Field("supportMailbox", &ServiceSettings::supportMailbox)
        .Field("contactMailbox", &ServiceSettings::contactMailbox)
        .Field("interstitialAdUnitId", &ServiceSettings::interstitialAdUnitId)
        .Field("rewardedAdUnitId", &ServiceSettings::rewardedAdUnitId)
        .Field("fallbackGameId", &ServiceSettings::fallbackGameId)
        .Field("testDeviceIds", &ServiceSettings::testDeviceIds)
        .Field("SECOND_ANALYTICS_API_KEY", &ServiceSettings::SECOND_ANALYTICS_API_KEY);
}

// An empty fileHostUrl gives the https scheme followed by platform::kLocalFileHost. Any other
// value is returned unchanged, so it has to carry its own scheme.
std::string ServiceSettings::FileHost() const {
    return fileHostUrl.empty() ? std::string("https://") + platform::kLocalFileHost : fileHostUrl;
}

const ServiceSettings& ServiceSettings::Load() { return Resources::Asset<ServiceSettings>("Settings/ServiceSettings"); }

void BoostParameters::Describe(Type<BoostParameters>& type) {
    type.Field("boostType", &BoostParameters::boostType)
        .Field("cost", &BoostParameters::cost)
        .Field("purchasingAmount", &BoostParameters::purchasingAmount)
        .Field("startCount", &BoostParameters::startCount)
        .Field("countItems", &BoostParameters::countItems)
        .Field("openLevel", &BoostParameters::openLevel)
        .Field("description", &BoostParameters::description);
}

void BoostSettings::Describe(Type<BoostSettings>& type) { type.Field("boosts", &BoostSettings::boosts); }

const BoostSettings& BoostSettings::Load() { return Resources::Asset<BoostSettings>("Settings/BoostSettings"); }

// The result refers to an element of boosts, so it stays valid only while that vector is neither
// changed nor destroyed.
const BoostParameters& BoostSettings::Of(BoostType type) const {
    // The projection makes find compare the boostType of each row with the wanted kind: looking
    // for Bomb in the rows Rocket, Bomb, Pot stops at the second.
    const auto row = std::ranges::find(boosts, type, &BoostParameters::boostType);
    // The end iterator points at no row, so this test has to come before the dereference.
    if (row == boosts.end()) throw DataError(fmt::format("the booster settings have no row for {}", NameOf(type)));
    return *row;
}

}  // namespace Corvella::Scripts
