/*
 * Judges whether the device is in a blocked country and keeps the verdict in the preference
 * `kInvalidCountry`. `OnCreate` judges by language and region when no verdict is stored. `OnStart`
 * then passes a blocked verdict on to the player's record, and starts a web lookup if the record
 * has no country code and the device reports a connection. A usable reply replaces the local
 * verdict. Apart from this, `InternetReachablity` requests one page and remembers whether that
 * succeeded.
 */
#include "core/region/country_finder.h"

#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/service_settings.h"
#include "engine/data/type.h"
#include "platform/device.h"
#include "platform/http.h"

namespace Corvella::Scripts {
namespace {

constexpr char kRequestCount[] = "ServerRequestCount";
constexpr int kTrustedLookups = 2;

bool IsBlockedCountry(std::string_view code) { return code == "CN" || code == "HK"; }

bool IsChinese(platform::SystemLanguage language) {
    using enum platform::SystemLanguage;
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

/// Empty when the reply names no country.
std::string CountryIn(const std::string& reply) {
    try {
        const auto json = ParseJson(reply);
        const auto code = Data(*json).Find("country_code");
        // Only a code of two characters is accepted; anything else is treated like a reply without
        // a country.
        return code && code->AsText().size() == 2 ? code->AsText() : "";
    } catch (const DataError& error) {
        Log::Warning("The geolocation reply cannot be read: {}", error.what());
        return "";
    }
}

}  // namespace

void CountryFinder::Describe(Type<CountryFinder>& type) {
    type.Operation("GetServerSideDetails", &CountryFinder::GetServerSideDetails);
}

void CountryFinder::OnCreate() {
    instance = this;
    if (!Prefs().HasKey(Pref::kInvalidCountry)) CheckInvalidActivityCountryInLocalSystem();
}

void CountryFinder::OnStart() {
    const Ref<PlayerProgressData> progress = PlayerProgressData::Instance;
    if (!progress) return;
    if (Prefs().GetInt(Pref::kInvalidCountry) == kBlocked) progress->SetPlayerCountryCode("CN");
    if (progress->PlayerCountryCode().empty() && Services().device->InternetReachable()) GetServerSideDetails();
}

bool CountryFinder::CheckInvalidActivityCountryInLocalSystem() {
    // Storing this first creates the key even when nothing is blocked, so `OnCreate` does not
    // judge again at the next start. `Block` overwrites it.
    Prefs().SetInt(Pref::kInvalidCountry, kAllowedLocally);
    if (IsChinese(Services().device->Language())) {
        Block("SYSTEM_LANGUAGE");
    } else if (IsBlockedCountry(Services().device->Region())) {
        Block("SYSTEM_REGION");
    }
    return Prefs().GetInt(Pref::kInvalidCountry) == kBlocked;
}

void CountryFinder::Block(std::string reason) {
    Prefs().SetInt(Pref::kInvalidCountry, kBlocked);
    RestrictLocation = std::move(reason);
}

void CountryFinder::GetServerSideDetails() { StartRoutine(LookUp()); }

Routine CountryFinder::LookUp() {
    // The count is saved before the request goes out, so failed lookups count too.
    const int lookups = Prefs().GetInt(kRequestCount) + 1;
    Prefs().SetInt(kRequestCount, lookups);
    const auto request = Services().http->Get(ServiceSettings::Load().geolocationUrl);
    co_await Until([&request] { return request->Done(); });
    // The wait spans frames, and the player's progress may have gone in the meantime.
    if (!PlayerProgressData::Instance) co_return;

    // This text stays as the code when the status is not 200 or the reply is unusable.
    Record().SetPlayerCountryCode("NULL");
    ServerResponseCode = request->Status();
    if (ServerResponseCode == 200) AcceptReply(request->Body());
    // The first two lookups keep their result. From the third on, the code becomes "IN" and the
    // verdict allowed, whatever the reply said.
    if (lookups > kTrustedLookups) {
        Record().SetPlayerCountryCode("IN");
        Prefs().SetInt(Pref::kInvalidCountry, kAllowed);
    }
}

void CountryFinder::AcceptReply(const std::string& body) {
    Log::Info("##### Success >> {:.200}", body);
    const std::string country = CountryIn(body);
    if (country.empty()) return;
    Record().SetPlayerCountryCode(country);
    Log::Info("%%%%%%%%%%%%%% Country : {}", country);
    ServerDectectedCountry = country;
    // Must come before the test below: for "HK", `Block` then replaces this value with the blocked
    // one.
    Prefs().SetInt(Pref::kInvalidCountry, kAllowed);
    if (IsBlockedCountry(country)) Block("SERVERSIDE_BLOCK");
}

void InternetReachablity::Describe(Type<InternetReachablity>& type) {
    type.Operation("CheckInternetAvailable", &InternetReachablity::CheckInternetAvailable);
}

Routine InternetReachablity::Probe() {
    const auto request = Services().http->Get(ServiceSettings::Load().reachabilityUrl);
    co_await Until([&request] { return request->Done(); });
    // Until a probe ends, `isInternetAvailable` gives the result of the one before, or false at
    // first.
    InternetStatus = request->Succeeded();
    Log::Info(" InternetStatus :: {}", InternetStatus);
}

}  // namespace Corvella::Scripts
