#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

class TutorialGamePopup;

/// Shows in a step the icon of the booster that it highlights.
class BoostTutorialIcon : public Component {
public:
    static void Describe(Type<BoostTutorialIcon>& type);

    void OnStart() override { StartRoutine(CopyIcon()); }

    Ref<TutorialGamePopup> popup;
    Ref<Object> image;

private:
    Routine CopyIcon();
};

/// Starts one clip of its object's animator.
class FingerAnimation : public Component {
public:
    static void Describe(Type<FingerAnimation>& type);

    void OnStart() override;

    std::string trigger;
};

/// Switches an animator on when it starts.
class FingerTutorial : public Component {
public:
    static void Describe(Type<FingerTutorial>& type);

    void OnStart() override;

    Ref<Animator> animator;
};

/// A popup of pages to leaf through.
class TutorialPopup : public Popup {
public:
    static void Describe(Type<TutorialPopup>& type);

    void Next() { ShowPage(std::min(i + 1, LastPage())); }
    void Back() { ShowPage(std::max(i - 1, 0)); }

    void OnEnable() override { ShowPage(0); }

    std::vector<Ref<Object>> tutorials;
    Ref<Object> next;
    Ref<Object> back;

private:
    int LastPage() const { return static_cast<int>(tutorials.size()) - 1; }
    void ShowPage(int page);

    int i = 0;
};

}  // namespace Corvella::Scripts
