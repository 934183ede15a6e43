#pragma once

#include <functional>
#include <string>

#include "engine/draw/drawable.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Words in an object's rectangle. They wrap, and shrink until they fit.
class Text : public Drawable {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    void SetNumber(int number) { text_ = std::to_string(number); }
    /// The text without its tags.
    std::string Shown() const;
    /// Whether it is too large for its rectangle even at its smallest size.
    bool Overflows() const;

    void Draw(Painter& painter, const Appearance& appearance) override;

    float size = 28;
    float smallest = 0.55f;  ///< How far it may shrink, as a fraction of `size`.
    float lineSpacing = 1;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool markup = false;
    std::optional<Color> outline;
    /// When set, it has the last word on each letter's colour.
    std::function<Color(int index, Color color)> letterColor;

private:
    struct Fitted {
        std::string text;
        Vec2 box;
        float wantedSize;
        TextLayout layout;
        float size;
        bool overflows;
    };

    const Fitted& FitInto(Vec2 box) const;
    float BlockHeight(const TextLayout& layout) const;
    void DrawLetters(Painter& painter, const Rect& rect, float weight, std::optional<Color> ink) const;

    std::string text_;
    mutable std::optional<Fitted> fitted_;
};

}  // namespace engine
