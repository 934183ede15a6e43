#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/input/input.h"

namespace Corvella::Scripts {

/// The prompt in which the player types a name.
class Keyboard : public Component {
public:
    static void Describe(Type<Keyboard>& type);

    void OpenKeyboard();
    void OkButtonPressed();
    /// The desktop's keyboard has no input line of its own to hide.
    void HideInput() {}

    void OnUpdate() override;
    void OnDisable() override { keyboard.reset(); }

    Ref<Text> NameText;
    Ref<Object> PlaceholderObj;
    int CharacterLimit = 10;

private:
    std::shared_ptr<KeyboardSession> keyboard;
    std::string InputString;
};

}  // namespace Corvella::Scripts
