#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The text of an object, wherever that stands. Without one it reads as empty and takes nothing.
class TextObject {
public:
    /// On a canvas, or in the world without or with colour tags.
    enum class TextType { None, UiText, MeshText, RichMeshText };

    explicit TextObject(const Object& object);

    TextType GetTextType() const;
    std::string Text() const;
    void SetText(std::string text);
    void Delete() { text_ = nullptr; }

private:
    Ref<engine::Text> text_;
};

}  // namespace Corvella::Scripts
