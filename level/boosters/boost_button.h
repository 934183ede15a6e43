#pragma once

#include "core/prelude.h"
#include "engine/data/action.h"

namespace Corvella::Scripts {

class Item;
enum class BoostType;
struct BoostParameters;

/// One booster and its count: chosen on a popup before a level, or armed from the bar during one.
class BoostButton : public Component {
public:
    static void Describe(Type<BoostButton>& type);

    /// Applies an in-level booster to the tapped piece (none for `Random`) and ends the armed state.
    static void ProceedBoost(BoostType type, Item* item);
    /// Gives back the booster that is armed, if there is one.
    static void RefundArmed();

    void OnEnable() override { UpdateCount(); }
    void OnStart() override;
    void OnUpdate() override;

    int Count() const { return count; }
    void SetCount(int value);
    void UpdateCount();
    void UpdateText();

    void SpendBoost();
    void SpendBoostGame();
    /// Spends a chosen pre-level booster and queues its bonus pieces for the level that is starting.
    void SpendIfSelected();
    void Unselect();
    void Lock() { SetLocked(true); }
    void Unlock();
    void ActivateBoostIcon();
    void DeactivateBoostIcon();
    std::string GetTitleString() const;
    std::string GetDescriptionString() const;

    BoostType boostType{};
    Ref<Text> guiCounter;
    int count = 0;
    const BoostParameters* parameters = nullptr;
    Ref<Text> BoosterUnlockMessageText;
    Ref<Image> icon;
    Ref<Object> lockObject;
    Action OnZeroCount, OnMoreThanZeroCount, OnSelected, OnUnSelected;
    bool selected = false;
    bool isAllowedToPressButton = true;
    float ButtonPressInterval = 2;

private:
    bool IsLocked() const { return lockObject->IsActiveSelf(); }
    bool IsOpen() const;
    void SetLocked(bool locked);
    void SetSelected(bool on);
    std::string LockMessage(std::string_view key) const;
    void ShowLockMessage(bool shown);
    void Arm();
    void OpenShop();

    static inline Ref<BoostButton> armed_;
    int lastStored_ = 0;  ///< A tutorial may lend a `count` that the record does not hold.
    Vec2 originalScale_{1, 1};
    Ref<Task> lockMessageEnd_;
};

}  // namespace Corvella::Scripts
