/*
 * Marks the current language when the popup starts and applies the one the player taps. A tap goes
 * from `LanguageButtonClicked` to `SetLocalizationLangauge`, which needs both the localization
 * service and the scene loader to exist.
 */
#include "core/text/language_selection_manager.h"

#include "core/flow/scene_loading_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void LanguageSelectionManager::Describe(Type<LanguageSelectionManager>& type) {
    type.Extends<Popup>()
        .Field("currentMarks", &LanguageSelectionManager::currentMarks)
        .Operation("LanguageButtonClicked", &LanguageSelectionManager::LanguageButtonClicked)
        .Operation("CloseButtonClicked", &LanguageSelectionManager::CloseButtonClicked);
}

void LanguageSelectionManager::OnStart() {
    const int current = static_cast<int>(LocalizationService::GetCurrentLanguageSelected());
    // The index of a mark is compared with the enumerator's value, so at most one mark is shown.
    for (int i = 0; i < std::ssize(currentMarks); ++i) currentMarks[i]->SetActive(i == current);
}

void LanguageSelectionManager::LanguageButtonClicked(Language language) {
    PlaySound(Sound::ButtonClick);
    SetLocalizationLangauge(language);
}

void LanguageSelectionManager::SetLocalizationLangauge(Language language) {
    // The language has to change first, so that the loaded scene finds the new texts.
    LocalizationService::Instance->ChooseLanguage(language);
    SceneLoadingManager::Instance->LoadScene(GameManager::MAP_SCENE);
}

}  // namespace Corvella::Scripts
