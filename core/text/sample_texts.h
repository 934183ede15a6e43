#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Shows how code keeps a text in step with the language.
class SetText : public Component {
public:
    static void Describe(Type<SetText>& type);
    // Places to try out a change of language and a line of the story.
    void ChangeLanguage() {}
    void SetConversationText() {}

    void OnStart() override;

    Ref<Text> SampleText;
};

/// Shows how code fills a text once.
class SetKeyTextViaCode : public Component {
public:
    static void Describe(Type<SetKeyTextViaCode>& type);
    void OnStart() override;

    Ref<Text> LocalizeText;
};

/// Three toggles that switch between English, Russian and French.
class LocolizeTest : public Component {
public:
    static void Describe(Type<LocolizeTest>& type);
    void OnStart() override;

    std::array<Ref<Toggle>, 3> toggles;
};

}  // namespace Corvella::Scripts
