/*
 * Reads the engine's value types out of content data. Vectors and rectangles go through the
 * fixed-size array reader, which insists on the exact count, and fill a local array first, so a
 * failed read leaves the target untouched. Colours, enumerators and object references each have a
 * text form that is resolved here, and whatever does not resolve throws DataError.
 */
#include "engine/data/read.h"

#include <charconv>

namespace engine {

void Read(const Data& data, Vec2& value) {
    if (data.IsNumber()) {
        value = Vec2(data.AsFloat());
        return;
    }
    std::array<float, 2> pair{};
    Read(data, pair);
    value = {pair[0], pair[1]};
}

void Read(const Data& data, Vec2i& value) {
    std::array<int, 2> pair{};
    Read(data, pair);
    value = {pair[0], pair[1]};
}

void Read(const Data& data, Rect& value) {
    std::array<float, 4> numbers{};
    Read(data, numbers);
    value = Rect::At({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so an end short of the text's
    // means a bad colour. Eight digits at most always fit into 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // "#ffc531" becomes 0xffc531ff, that is, red 1 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Read(const Data& data, Color& value) {
    const auto color = ParseColor(data.AsText());
    if (!color) data.Expected("a colour such as #ffc531");
    value = *color;
}

int ReadEnumerator(const Data& data, const EnumNames& names) {
    const auto value = data.IsText() ? names.Value(data.AsText()) : data.AsInt();
    // A number is accepted only if it has a name too, so no value outside the enumeration gets
    // through.
    if (value && !names.Name(*value).empty()) return *value;

    constexpr std::size_t kListed = 12;
    std::string choices;
    for (std::size_t i = 0; i < std::min(kListed, names.Entries().size()); ++i) {
        choices += " " + std::string(names.Entries()[i].name);
    }
    data.Expected("one of" + choices + (names.Entries().size() > kListed ? " ..." : ""));
}

void Read(const Data& data, Ref<Object>& value) {
    if (data.IsNull()) {
        value = nullptr;
        return;
    }
    const std::string& path = data.AsText();
    if (path.starts_with('@')) {
        // The template comes from the library that the data belongs to, so a bundle refers to its
        // own templates.
        value = data.library().Template(path.substr(1));
        return;
    }
    // Without an origin no path can be resolved, and this fails like an unknown name. Only an
    // explicit null gives an empty reference.
    value = data.origin() ? data.origin()->FindNearest(path) : nullptr;
    if (!value) throw DataError("there is no object " + path);
}

}  // namespace engine
