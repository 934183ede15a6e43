/*
 * Looks up the text component once, when the wrapper is made, and checks for null on each use.
 */
#include "core/text/text_object.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

TextObject::TextObject(const Object& object) : text_(object.Get<engine::Text>()) {}

TextObject::TextType TextObject::GetTextType() const {
    if (!text_) return TextType::None;
    // The canvas is tested before the markup, so a text with tags on a canvas still counts as
    // `UiText`.
    if (text_->object().GetInParents<Canvas>()) return TextType::UiText;
    return text_->markup ? TextType::RichMeshText : TextType::MeshText;
}

std::string TextObject::Text() const { return text_ ? text_->GetText() : ""; }

void TextObject::SetText(std::string text) {
    if (text_) text_->SetText(std::move(text));
}

}  // namespace Corvella::Scripts
