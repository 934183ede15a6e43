#pragma once

#include <map>

#include "core/prelude.h"
#include "core/text/language.h"
#include "platform/device.h"

namespace Corvella::Scripts {

/// Answers texts by key, in the chosen language.
class LocalizationService : public Component {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr char LocalizationPath[] = "Localization/";
    static constexpr char DefaultLocalizationName[] = "English";

    static inline Ref<LocalizationService> Instance;

    /// The text as it is stored, or a mark that names the missing key.
    std::string GetTextByKey(std::string_view key) const;
    std::vector<std::string> GetLocalizations() const;

    /// The name of the current language.
    static const std::string& Localization() { return _localization; }
    /// Makes a language current by its name, without storing the choice.
    void SetLocalization(const std::string& name);
    /// Stores a language, and makes it current.
    void SetLocalization(Language language);
    /// Stores the language that suits a device's, and makes it current.
    void SetLocalization(platform::SystemLanguage device) { SetLocalization(LanguageFor(device)); }
    /// The same, and the player's record gets the choice too.
    void ChooseLanguage(Language language);
    void ChooseLanguage(platform::SystemLanguage device) { ChooseLanguage(LanguageFor(device)); }
    /// Makes the stored choice current.
    void Initialize() { SetLocalization(GetLocalization()); }
    void LoadDefault() { SetLocalization(DefaultLocalizationName); }
    static std::string GetLocalization();

    static Language GetCurrentLanguageSelected();
    static std::string GetLanguageString(Language language);
    std::string GetLocalizedStringOfLanguageSelected() const;

    // For tools. The last two read the current language's table afresh.
    static void SetEditorLanguage(std::string name) { _localization = std::move(name); }
    static std::vector<std::string> GetLocalizationKeys();
    static Table GetLocalizationKeyValue();

    void OnCreate() override;

    Event<> OnChangeLocalization;

private:
    static inline std::string _localization = DefaultLocalizationName;

    Table localizationLibrary;
};

/// The text of a key in the current language.
std::string Translate(std::string_view key);
/// Turns each backslash-n into a line break.
std::string ParceNewLine(std::string text);
/// Puts the values into the places {0}, {1} ... of a text.
std::string FillPlaces(std::string_view format, const std::vector<std::string>& values);
/// "Version : 1.0.0"
std::string VersionLine();
/// For `OnLoaded`: throws `DataError` when the English table lacks the key.
void RequireTextKey(const std::string& key);

}  // namespace Corvella::Scripts
