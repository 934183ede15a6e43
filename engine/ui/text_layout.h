#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A text broken into lines. Lengths are multiples of the font size.
struct TextLayout {
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        float x = 0;
        int line = 0;
    };

    /// With `markup`, `<color=green>` or `<color=#rrggbb>` and `</color>` are tags. Bad UTF-8 is replaced.
    TextLayout(std::string_view text, bool markup);

    /// Breaks lines at line feeds, and at spaces to keep within `width`. A longer word stays whole.
    void Break(float width);
    /// Evens out the lines that `Break` made, without adding one, so that no word is left alone on the last.
    void Balance();
    float Width() const;

    std::vector<Letter> letters;
    std::vector<float> lineWidths;
};

/// Makes a text show as it is inside markup, whatever tags it holds.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
