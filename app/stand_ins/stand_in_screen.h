#pragma once

#include <functional>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// What a stand-in puts over the game. It closes by a button, by the back key or when its time is up.
class StandInScreen : public Component {
public:
    static void Describe(Type<StandInScreen>& type);

    void Close(bool accepted);

    void OnUpdate() override;

    Ref<Text> detail;
    Ref<Image> progress;
    float duration = 0;  ///< With 0 it waits for the player.
    std::function<void(bool accepted)> onClosed;

private:
    float shownFor_ = 0;
};

}  // namespace Corvella::Scripts
