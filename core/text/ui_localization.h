#pragma once

#include "core/text/text_object.h"

namespace Corvella::Scripts {

/// Fills its object's text by key, and again when the language changes. Without a key it leaves the text to code.
class UILocalization : public Component {
public:
    static void Describe(Type<UILocalization>& type);

    virtual void Initialize();
    virtual void Localize();
    void SetKey(std::string key);
    void SetTextValue(const std::string& text);
    static std::string ParceText(const std::string& text);
    TextObject::TextType GetTextType() const { return TextObject(object()).GetTextType(); }
    bool IsHasTextObject() const { return GetTextType() != TextObject::TextType::None; }

    void OnLoaded() override;
    void OnCreate() override;

    std::optional<std::string> Key;
};

/// Its `Key` is a format, whose places {0}, {1} ... take the texts of `Keys`.
class UILocalizationKeys : public UILocalization {
public:
    static void Describe(Type<UILocalizationKeys>& type);

    void Localize() override;
    /// The distinct places of `Key`.
    std::vector<std::string> GetParceKeys() const;
    void CreateLocalKeys() { Keys.resize(GetParceKeys().size()); }

    void OnLoaded() override;

    std::vector<std::string> Keys;
};

}  // namespace Corvella::Scripts
