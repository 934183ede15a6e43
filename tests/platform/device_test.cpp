/*
 * Checks how language and region are derived from the locale or from given options, and which
 * addresses the opener passes on and in what form.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "platform/headless/recording_url_opener.h"

namespace platform {
namespace {

TEST(Device, ReadsTheLocaleUnlessOverridden) {
    const std::array<const char*, 3> cases[] = {
        {"fr_CA.UTF-8", "French", "CA"}, {"de_DE@euro", "German", "DE"}, {"zh_HK", "ChineseTraditional", "HK"},
        {"zh", "Chinese", ""},           {"cs_CZ", "Unknown", "CZ"},     {"C.UTF-8", "English", ""},
    };
    for (const auto& [locale, language, region] : cases) {
        // LC_ALL outranks the other locale variables, and a new Device is built after each change.
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(NameOf(Device().Language()), language);
        EXPECT_EQ(Device().Region(), region);
    }
    unsetenv("LC_ALL");

    const Device overridden({.language = "pt-BR", .region = "cn"});
    EXPECT_EQ(overridden.Language(), SystemLanguage::Portuguese);
    EXPECT_EQ(overridden.Region(), "CN");
}

TEST(UrlOpener, OpensOnlySafeSchemesAndEncodesOddBytes) {
    RecordingUrlOpener urls;
    // The existing %20 must not turn into %2520, while é is encoded as its two UTF-8 bytes.
    for (const char* url : {"https://a.example/%20", "mailto:a@b?body=é \n", "http://a", "file:///a", "-x", ""}) {
        urls.Open(url);
    }
    EXPECT_THAT(urls.opened, testing::ElementsAre("https://a.example/%20", "mailto:a@b?body=%C3%A9%20%0A"));
}

}  // namespace
}  // namespace platform
