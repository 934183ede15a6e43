#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/desktop/install_paths.h"
#include "tools/driver/driver.h"

namespace Corvella::Scripts {
namespace {

/// Addresses that reach nothing and pages of a reserved name, whatever a host has put in the shipped settings. A
/// test that needs a service sets its own address, on a loopback server.
constexpr const char* kServiceSettings = R"({
    "privacyUrl": "https://hollivar.example/privacy",
    "termsUrl": "https://hollivar.example/terms",
    "storeUrl": "https://hollivar.example/store",
    "supportMailbox": "support@hollivar.example",
    "contactMailbox": "contact@hollivar.example",
    "interstitialAdUnitId": "test-interstitial",
    "rewardedAdUnitId": "test-rewarded",
    "fallbackGameId": "test-game"
})";

/// What every test stands on: the build's baked pictures, and services of its own.
class TestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        try {
            platform::InstallPaths::RequireBaked();
        } catch (const std::runtime_error& missing) {
            fmt::print(stderr, "hollivar-tests: {}\n", missing.what());
            std::exit(1);
        }
        Driver::OverrideForEveryLaunch({{"Settings/ServiceSettings", kServiceSettings}});
    }
};

[[maybe_unused]] const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new TestEnvironment);

}  // namespace
}  // namespace Corvella::Scripts
