/*
 * Searches a snapshot's lists in order, so the first match wins, and the pointers handed out point
 * into those vectors and last only while they stay unchanged.
 */
#include "tools/playthrough/sight.h"

#include <algorithm>

namespace Corvella::Scripts {
namespace {

bool IsNamed(const std::string& path, std::string_view name) {
    // Equality goes first, so a suffix match is strictly shorter and the index can't wrap;
    // "Menu/Replay" fails for "play" because 'e' precedes it, not a slash.
    return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

}  // namespace

const ButtonState* Sight::Button(std::string_view name) const {
    const auto found = std::ranges::find_if(
        buttons, [name](const ButtonState& each) { return each.action == name || IsNamed(each.path, name); });
    return found == buttons.end() ? nullptr : &*found;
}

const TextState* Sight::Text(std::string_view name) const {
    const auto found = std::ranges::find_if(texts, [name](const TextState& each) { return IsNamed(each.path, name); });
    return found == texts.end() ? nullptr : &*found;
}

std::optional<int> Sight::Number(std::string_view name) const {
    const TextState* label = Text(name);
    // Only a missing label gives nullopt: "12/30" yields 12, while "abc" makes stoi throw.
    return label ? std::optional(std::stoi(label->text)) : std::nullopt;
}

std::string Sight::Describe() const {
    std::string lines;
    // Every entry starts with a newline, so an empty snapshot gives an empty string.
    for (const ButtonState& button : buttons) lines += fmt::format("\n  button {} ({})", button.path, button.action);
    for (const TextState& label : texts) lines += fmt::format("\n  text {} \"{}\"", label.path, label.text);
    return lines;
}

}  // namespace Corvella::Scripts
