#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// Tells a player who is short of stars where they come from.
class MoreStars : public Popup {
public:
    static void Describe(Type<MoreStars>& type);

    void PlayButtonClicked();
};

/// Starts the game in the scene that the kind of map calls for.
class MainMenu : public Popup {
public:
    static void Describe(Type<MainMenu>& type);

    void StartGame();
};

}  // namespace Corvella::Scripts
