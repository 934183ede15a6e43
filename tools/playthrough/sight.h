#pragma once

#include "tools/driver/driver.h"

namespace Corvella::Scripts {

/// The buttons within reach and the texts on show at one moment. A name is a button's action or the end of a path.
class Sight {
public:
    Sight() = default;
    explicit Sight(const Driver& game) : buttons(game.Buttons()), texts(game.Texts()) {}

    /// Null when there is none.
    const ButtonState* Button(std::string_view name) const;
    const TextState* Text(std::string_view name) const;
    bool Has(std::string_view name) const { return Button(name) || Text(name); }
    /// The number that a text shows.
    std::optional<int> Number(std::string_view name) const;
    std::string Describe() const;

    std::vector<ButtonState> buttons;
    std::vector<TextState> texts;
};

}  // namespace Corvella::Scripts
