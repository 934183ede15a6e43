#pragma once

#include "economy/hud/home_buttons.h"

namespace Corvella::Scripts {

/// The task, play and share buttons for a home page that has no HUD of its own around the room.
class HomePageManager : public HomeButtons {
public:
    static inline Ref<HomePageManager> Instance;

    static void Describe(Type<HomePageManager>& type);

    HomePageManager() : HomeButtons(0.6f) {}

    void ShareButtonClicked();

    void OnCreate() override;
    void OnStart() override { FollowTodoList(); }

    Ref<Object> CloseButtonObj;
};

}  // namespace Corvella::Scripts
