#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Decides, once for an installation, whether the device is in a country where areas cannot be downloaded.
class CountryFinder : public Component {
public:
    // What the preference "InvalidCountry" holds.
    static constexpr int kAllowedLocally = -1, kAllowed = 0, kBlocked = 1;

    static inline Ref<CountryFinder> instance;

    static void Describe(Type<CountryFinder>& type);

    /// Stores the verdict of the device's language and region. True when it is blocked.
    bool CheckInvalidActivityCountryInLocalSystem();
    /// Starts a lookup of the device's address.
    void GetServerSideDetails();
    void ShowOtherSystemInfo() {}

    void OnCreate() override;
    void OnStart() override;

    // For inspection.
    std::string RestrictLocation = "NULL";
    std::string ServerDectectedCountry = "NULL";
    int ServerResponseCode = -1;

private:
    Routine LookUp();
    void AcceptReply(const std::string& body);
    void Block(std::string reason);
};

/// Finds out whether a well-known page can be reached.
class InternetReachablity : public Component {
public:
    static inline Ref<InternetReachablity> Instance;

    static void Describe(Type<InternetReachablity>& type);

    void CheckInternetAvailable() { StartRoutine(Probe()); }
    bool isInternetAvailable() const { return InternetStatus; }

    void OnCreate() override { Instance = this; }

private:
    Routine Probe();

    bool InternetStatus = false;
};

}  // namespace Corvella::Scripts
