#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// Enumerators have names from -1 up to this value. Specialise it for a larger enumeration.
template <Enumeration E>
inline constexpr int kLastNamedValue = 100;

/// The enumerators of one `enum class`, as the compiler spells them.
class EnumNames {
public:
    struct Entry {
        int value;
        std::string_view name;
    };

    template <Enumeration E>
    static const EnumNames& Of() {
        static const EnumNames names([]<int... I>(std::integer_sequence<int, I...>) {
            return Spell<static_cast<E>(I - 1)...>();
        }(std::make_integer_sequence<int, kLastNamedValue<E> + 2>()));
        return names;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    std::string_view Name(int value) const;
    std::optional<int> Value(std::string_view name) const;

private:
    template <auto... Values>
    static const char* Spell() {
        return __PRETTY_FUNCTION__;
    }

    explicit EnumNames(std::string_view spelling);

    std::vector<Entry> entries_;
};

/// The enumerator's name; empty for a value that has none.
template <Enumeration E>
std::string_view NameOf(E value) {
    return EnumNames::Of<E>().Name(static_cast<int>(value));
}

template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumNames::Of<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every enumerator, by rising value.
template <Enumeration E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : EnumNames::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
