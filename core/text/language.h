#pragma once

#include <span>
#include <string_view>

#include "platform/device.h"

namespace Corvella::Scripts {

/// The save keeps the choice by the enumerator's name, and the popup's marks follow this order.
enum class Language { ENGLISH, FRENCH, GERMAN, SPANISH, RUSSIAN, INDONESIAN, PORTUGUESE, ITALIAN };

/// What the game needs to know of a language that it offers.
struct LanguageInfo {
    Language language;
    std::string_view table;           ///< Its table in Localization/; the preferences keep the choice by this name.
    std::string_view column;          ///< Its column's header in the task table and the stories; English has none.
    std::string_view nameKey;         ///< The key of its own name, on its tile and in the settings.
    platform::SystemLanguage device;  ///< A device in this language starts the game in it.
};

/// Every language, in the order of `Language`.
std::span<const LanguageInfo> Languages();
/// Its row; English's for a value that has none.
const LanguageInfo& InfoOf(Language language);
/// The language for a device's own: the same, one close to it, or English.
Language LanguageFor(platform::SystemLanguage device);

}  // namespace Corvella::Scripts
