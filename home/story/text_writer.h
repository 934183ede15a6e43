#pragma once

#include <string_view>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Turns a story line's marks into the text that is shown. The player's name is never read as marks or tags.
std::string ApplyStoryMarkup(std::string line, std::string_view playerName);

/// Types a story line word by word.
class TextWriter : public Component {
public:
    static inline Ref<TextWriter> TextWriterRef;
    static void Describe(Type<TextWriter>& type);

    void ShowDialogueText(const std::string& line);
    void ShowFullText();
    void ClearText();
    bool isTextTyping() const { return typing != nullptr; }
    void SetChatBoxTextSize();
    void SetLetterBoxTextSize();

    void OnCreate() override { TextWriterRef = this; }

    Ref<Text> TextObj;
    float DelayBetweenWords = 0.06f;

private:
    Routine TypeWords();

    Ref<Task> typing;
    int typedLetters = 0;
};

}  // namespace Corvella::Scripts
