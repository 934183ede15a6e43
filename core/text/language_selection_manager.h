#pragma once

#include "core/popups/popup.h"
#include "core/text/language.h"

namespace Corvella::Scripts {

/// The popup in which the player picks a language.
class LanguageSelectionManager : public Popup {
public:
    static void Describe(Type<LanguageSelectionManager>& type);

    /// A tile passes its language by the enumerator's name.
    void LanguageButtonClicked(Language language);
    /// Loads the map again, so that the tasks and the story change language too.
    void SetLocalizationLangauge(Language language);
    void CloseButtonClicked() { Hide(); }

    void OnStart() override;

    std::vector<Ref<Object>> currentMarks;  ///< In the order of `Language`.
};

}  // namespace Corvella::Scripts
