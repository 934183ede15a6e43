/*
 * Recovers enumerator names from the compiler's spelling of a template's arguments and looks them
 * up both ways. The views point into that spelling, which lasts as long as the program.
 */
#include "engine/base/enum_names.h"

#include <algorithm>
#include <cctype>

namespace engine {

// The spelling ends in a list such as "{(Fruit)-1, Fruit::Apple, Fruit::Pear, (Fruit)2}]".
EnumNames::EnumNames(std::string_view spelling) {
    std::string_view list = spelling.substr(0, spelling.size() - 2);
    list.remove_prefix(list.find("= {") + 3);
    // The count starts at -1 because `Of` spells the values from -1 up.
    for (int value = -1; !list.empty(); ++value) {
        const std::string_view item = list.substr(0, list.find(','));
        // "Fruit::Apple" leaves "Apple", while "(Fruit)-1" leaves "-1", which does not begin with
        // a letter and is skipped.
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (std::isalpha(name.front())) entries_.push_back({value, name});
        // The last item has no comma after it, hence the limit.
        list.remove_prefix(std::min(list.size(), item.size() + 1));
    }
}

std::string_view EnumNames::Name(int value) const {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::string_view() : entry->name;
}

std::optional<int> EnumNames::Value(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace engine
