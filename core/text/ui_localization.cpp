/*
 * Connects a text component to the localization service. `OnCreate` subscribes `Localize` to
 * language changes and then calls it for the first text. `SetTextValue` turns written line breaks
 * into real ones before it sets the text.
 */
#include "core/text/ui_localization.h"

#include "core/text/localization_service.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void UILocalization::Describe(Type<UILocalization>& type) {
    type.Field("Key", &UILocalization::Key).Operation("SetKey", &UILocalization::SetKey);
}

void UILocalization::OnLoaded() {
    if (Key) RequireTextKey(*Key);
}

void UILocalization::OnCreate() {
    // Without a service the object keeps the text it has, and is not subscribed.
    if (!LocalizationService::Instance) return;
    Initialize();
    Localize();
}

void UILocalization::Initialize() {
    // `Localize` is virtual, so a `UILocalizationKeys` is refreshed through its own version.
    LocalizationService::Instance->OnChangeLocalization.Subscribe(this, &UILocalization::Localize);
}

void UILocalization::Localize() {
    if (Key) SetTextValue(Translate(*Key));
}

void UILocalization::SetKey(std::string key) {
    Key = std::move(key);
    Localize();
}

void UILocalization::SetTextValue(const std::string& text) { TextObject(object()).SetText(ParceText(text)); }

std::string UILocalization::ParceText(const std::string& text) { return ParceNewLine(text); }

void UILocalizationKeys::Describe(Type<UILocalizationKeys>& type) {
    type.Extends<UILocalization>().Field("Keys", &UILocalizationKeys::Keys);
}

// `Key` is left out of the check, as it is a format here and not a key of the table.
void UILocalizationKeys::OnLoaded() { std::ranges::for_each(Keys, RequireTextKey); }

void UILocalizationKeys::Localize() {
    std::vector<std::string> texts;
    std::ranges::transform(Keys, std::back_inserter(texts), Translate);
    if (Key) SetTextValue(FillPlaces(*Key, texts));
}

// Goes by digit and not by position: `{1} of {0}, {1}` gives `{0}` and `{1}`. `CreateLocalKeys`
// takes the size of `Keys` from this count.
std::vector<std::string> UILocalizationKeys::GetParceKeys() const {
    std::vector<std::string> places;
    for (char digit = '0'; Key && digit <= '9'; ++digit) {
        const std::string place{'{', digit, '}'};
        if (Key->find(place) != std::string::npos) places.push_back(place);
    }
    return places;
}

}  // namespace Corvella::Scripts
