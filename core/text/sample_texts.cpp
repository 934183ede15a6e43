/*
 * Small examples of setting texts from code and of switching the language. `SetText` subscribes to
 * the service's change event, `SetKeyTextViaCode` reads its text once, and `LocolizeTest` sets off
 * such changes without storing the choice.
 */
#include "core/text/sample_texts.h"

#include "core/text/localization_service.h"
#include "engine/data/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void SetText::Describe(Type<SetText>& type) { type.Field("SampleText", &SetText::SampleText); }

void SetText::OnStart() {
    const auto fill = [this] { SampleText->SetText(Translate("AudioExperience")); };
    LocalizationService::Instance->OnChangeLocalization.Subscribe(this, fill);
    // The subscription only covers later changes, so the first text is set by hand.
    fill();
}

void SetKeyTextViaCode::Describe(Type<SetKeyTextViaCode>& type) {
    type.Field("LocalizeText", &SetKeyTextViaCode::LocalizeText);
}

void SetKeyTextViaCode::OnStart() { LocalizeText->SetText(Translate("touchtocontinue")); }

void LocolizeTest::Describe(Type<LocolizeTest>& type) { type.Field("toggles", &LocolizeTest::toggles); }

void LocolizeTest::OnStart() {
    // Paired with `toggles` by index, so both need the same order and length.
    constexpr std::array kNames{"English", "Russian", "French"};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->OnValueChanged.Subscribe(this, [name = kNames[i]](bool on) {
            // Switching a toggle off changes nothing.
            if (on) LocalizationService::Instance->SetLocalization(name);
        });
    }
}

}  // namespace Corvella::Scripts
