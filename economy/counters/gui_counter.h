#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// A number with a text. One with a `saveName` stands for a currency of the player's record: every change is saved at
/// once, and only the text takes its time.
class GUICounter : public Component {
public:
    static void Describe(Type<GUICounter>& type);

    int GetValue() const;
    /// Never below 0.
    void SetValue(int newValue);
    void IncrementValue(int amount);
    void DecrementValue(int amount);
    /// Takes the value of the game setting that `defaultField` names.
    void RestoreDefault();
    /// Changes the saved value, and lets the text count its way there.
    void UpdateReward(int amount, bool isDecrement = false);
    void UpdateGUI();
    /// Pulses the text from four moves down.
    void AnimateScalingText();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

    int value = 0;  ///< The number that is shown.
    std::string saveName;
    std::string defaultField;
    Ref<Text> guiObject;  ///< The object's own text when not given.
    Event<int> OnChangeValue;

private:
    bool IsSaved() const;
    void Store(int newValue) const;
    void Show(int number);
    Routine CountUp(int step);

    Vec2 OriginalScale{1, 1};
    int TotalRewardValue = 0;  ///< Where the latest count-up ends.
    Ref<Task> counting_;
};

class CoinsCounter : public GUICounter {};
class LifeCounter : public GUICounter {};
class StarCounter : public GUICounter {};

/// Has the scene's counter of a named class write to this object's text.
class GUICounterReceiver : public Component {
public:
    static void Describe(Type<GUICounterReceiver>& type);
    void OnEnable() override;

    std::string nameGUICounter;
};

}  // namespace Corvella::Scripts
