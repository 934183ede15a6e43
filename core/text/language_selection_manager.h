#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// The popup in which the player picks a language.
class LanguageSelectionManager : public Popup {
public:
    static void Describe(Type<LanguageSelectionManager>& type);

    void LanguageButtonClicked(int ID);
    /// Loads the map again, so that the tasks and the story change language too.
    void SetLocalizationLangauge(int LanguageID);
    void CloseButtonClicked() { Hide(); }

    void OnStart() override;

    std::vector<Ref<Object>> currentMarks;  ///< In the order of `Language`.
};

}  // namespace Corvella::Scripts
