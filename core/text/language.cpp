/*
 * Holds the table of offered languages and the two ways into it. `InfoOf` goes from the enumerator
 * to its row by position, and `LanguageFor` goes from the device's language to an enumerator by
 * search. Both fall back to English when nothing fits.
 */
#include "core/text/language.h"

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <utility>

namespace Corvella::Scripts {
namespace {

using enum Language;
using platform::SystemLanguage;

// English has to stay first, because `InfoOf` answers row 0 for a value outside the table. A new
// language needs an enumerator and a row at the same position.
constexpr LanguageInfo kLanguages[]{
    {ENGLISH, "English", "", "english", SystemLanguage::English},
    {FRENCH, "French", "French", "french", SystemLanguage::French},
    {GERMAN, "German", "German", "german", SystemLanguage::German},
    {SPANISH, "Spanish", "Spanish", "spanish", SystemLanguage::Spanish},
    {RUSSIAN, "Russian", "Russian", "russian", SystemLanguage::Russian},
    {INDONESIAN, "Indonesian", "Indonesian", "bahasa", SystemLanguage::Indonesian},
    {PORTUGUESE, "Portuguese", "Portuguese", "portuguese", SystemLanguage::Portuguese},
    {ITALIAN, "Italian", "Italian", "italian", SystemLanguage::Italian},
};

// `InfoOf` uses the enumerator's value as an index, so swapped rows would answer for each other;
// this check stops the build instead.
static_assert(std::ranges::all_of(std::views::iota(0, std::ssize(kLanguages)),
                                  [](int i) { return kLanguages[i].language == static_cast<Language>(i); }),
              "the rows stand in the order of the enumeration");

/// Device languages that the game does not offer, and the offered one that their speakers read most easily. A list,
/// and not an array, so that it may be left empty.
constexpr std::initializer_list<std::pair<SystemLanguage, Language>> kNearest{{SystemLanguage::Dutch, GERMAN}};

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

const LanguageInfo& InfoOf(Language language) {
    // A negative value turns into a huge one here, so the single comparison below covers both
    // ends.
    const auto row = static_cast<std::size_t>(language);
    return row < std::size(kLanguages) ? kLanguages[row] : kLanguages[0];
}

Language LanguageFor(SystemLanguage device) {
    if (const auto row = std::ranges::find(kLanguages, device, &LanguageInfo::device); row != std::end(kLanguages)) {
        return row->language;
    }
    // Reached only without an exact match: Dutch gives `GERMAN`, and a language in neither list
    // gives `ENGLISH`.
    const auto near = std::ranges::find(kNearest, device, &std::pair<SystemLanguage, Language>::first);
    return near == std::end(kNearest) ? ENGLISH : near->second;
}

}  // namespace Corvella::Scripts
