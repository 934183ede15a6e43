/*
 * Answers what the game asks about the machine: language, region, version, network and time. The
 * constructor settles language and region once, from the overrides or the environment, so later
 * changes to the environment are not seen. Locale names are normalized before they meet the table.
 * The time is read afresh at each call, from the supplied clock if there is one.
 */
#include "platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

struct LanguageRow {
    std::string_view locale;
    SystemLanguage language;
    std::string_view name;
};

using enum SystemLanguage;

// The first match wins, so a language's variants stand before it.
constexpr LanguageRow kLanguages[] = {
    {"ZH_CN", ChineseSimplified, "ChineseSimplified"},
    {"ZH_SG", ChineseSimplified, "ChineseSimplified"},
    {"ZH_TW", ChineseTraditional, "ChineseTraditional"},
    {"ZH_HK", ChineseTraditional, "ChineseTraditional"},
    {"ZH", Chinese, "Chinese"},
    {"NL", Dutch, "Dutch"},
    {"EN", English, "English"},
    {"C", English, "English"},
    {"POSIX", English, "English"},
    {"FR", French, "French"},
    {"DE", German, "German"},
    {"ID", Indonesian, "Indonesian"},
    {"IT", Italian, "Italian"},
    {"JA", Japanese, "Japanese"},
    {"KO", Korean, "Korean"},
    {"PT", Portuguese, "Portuguese"},
    {"RU", Russian, "Russian"},
    {"ES", Spanish, "Spanish"},
};

/// "pt-br" and "pt_BR.UTF-8" both give "PT_BR".
std::string Normalized(std::string_view locale) {
    // Cuts off an encoding or modifier, so "de_DE@euro" gives "DE_DE"; without either, the whole
    // name is kept.
    std::string result(locale.substr(0, locale.find_first_of(".@")));
    for (char& letter : result) letter = letter == '-' ? '_' : std::toupper(static_cast<unsigned char>(letter));
    return result;
}

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset: with LC_ALL empty, LC_MESSAGES unset and LANG
        // "fr_FR.UTF-8", the result is "FR_FR".
        if (const char* value = std::getenv(variable); value && *value) return Normalized(value);
    }
    // The table maps "C" to English, so a system without these variables gets English.
    return "C";
}

SystemLanguage LanguageOf(const std::string& locale) {
    for (const LanguageRow& row : kLanguages) {
        // The added underscore keeps a code from matching the start of a longer one: "EN_GB" is
        // English but "ENX" is not. "ZH_HANT_TW" matches none of the regional rows and falls
        // through to plain "ZH".
        if (locale == row.locale || locale.starts_with(std::string(row.locale) + '_')) return row.language;
    }
    return Unknown;
}

std::string RegionOf(const std::string& locale) {
    const std::size_t separator = locale.rfind('_');
    // Only a last part of two characters counts as a region: "ZH_HANT_TW" gives "TW", while
    // "ZH_HANT" and "C" give an empty string.
    return separator != std::string::npos && locale.size() - separator == 3 ? locale.substr(separator + 1) : "";
}

}  // namespace

std::string_view NameOf(SystemLanguage language) {
    // Several rows may share a language, but these carry the same name, so it does not matter
    // which is found.
    const auto row = std::ranges::find(kLanguages, language, &LanguageRow::language);
    return row == std::end(kLanguages) ? "Unknown" : row->name;
}

// The two overrides are independent. With only the language set to "fr" on an "en_US" system, the
// language is French and the region stays "US".
Device::Device(DeviceOverrides overrides)
    : language_(LanguageOf(overrides.language.empty() ? SystemLocale() : Normalized(overrides.language))),
      region_(overrides.region.empty() ? RegionOf(SystemLocale()) : Normalized(overrides.region)),
      clock_(std::move(overrides.clock)) {}

std::string Device::AppVersion() const { return HOLLIVAR_VERSION; }

bool Device::InternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool up = false;
    // One running interface is enough, and no connection is tried. The list belongs to the caller
    // and is freed after the loop.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) up |= (entry->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(first);
    return up;
}

UtcTime Device::UtcNow() const {
    return clock_ ? clock_() : std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds Device::LocalOffset() const {
    // A supplied clock comes with an offset of zero, so local time then equals UTC whatever the
    // machine's zone.
    if (clock_) return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, such as 7200 for two hours ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace platform
