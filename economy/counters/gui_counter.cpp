/*
 * Keeps a number, its saved copy and its text in step. SetValue stores and shows the number at
 * once, while UpdateReward stores the final number and lets a routine move the shown one towards
 * it. Both stop a running count first, so an old target cannot overwrite the new number. A
 * GUICounterReceiver can point a counter at a different text.
 */
#include "economy/counters/gui_counter.h"

#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/utils/saturating.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

int StepFor(int amount) {
    constexpr std::pair<int, int> kStepUpTo[]{{25, 1}, {100, 5}, {1000, 25}};
    // The limits are inclusive and the first match wins, so the rows must stay in rising order: 25
    // gives a step of 1, 26 gives 5, 1000 gives 25 and 1001 gives 50.
    for (const auto& [limit, step] : kStepUpTo) {
        if (amount <= limit) return step;
    }
    return 50;
}

}  // namespace

void GUICounter::Describe(Type<GUICounter>& type) {
    type.Field("value", &GUICounter::value)
        .Field("saveName", &GUICounter::saveName)
        .Field("defaultField", &GUICounter::defaultField)
        .Field("guiObject", &GUICounter::guiObject)
        .Operation("SetValue", &GUICounter::SetValue)
        .Operation("IncrementValue", &GUICounter::IncrementValue)
        .Operation("DecrementValue", &GUICounter::DecrementValue)
        .Operation("RestoreDefault", &GUICounter::RestoreDefault);
}

void GUICounter::OnCreate() {
    if (!guiObject) guiObject = object().Get<Text>();
}

void GUICounter::OnEnable() {
    // The record may have changed while this object was disabled, so a saved counter is read
    // afresh.
    if (IsSaved()) Show(GetValue());
}

void GUICounter::OnStart() {
    // Taken before any pulse, because AnimateScalingText returns to this scale and enlarges from
    // it.
    if (guiObject) OriginalScale = guiObject->object().LocalScale();
}

bool GUICounter::IsSaved() const { return PlayerProgressData::IsCurrency(saveName); }

int GUICounter::GetValue() const { return IsSaved() ? PlayerProgressData::GetValueInPlayerProgress(saveName) : value; }

void GUICounter::SetValue(int newValue) {
    Stop(counting_);
    Store(std::max(newValue, 0));
    Show(std::max(newValue, 0));
}

void GUICounter::Store(int newValue) const {
    if (!IsSaved()) return;
    PlayerProgressData::SaveValueInPlayerProgress(saveName, newValue, false);
    Log::Info("{} :: Value: {}", saveName, newValue);
}

void GUICounter::IncrementValue(int amount) {
    SetValue(AddCounts(GetValue(), amount));
    UpdateGUI();
}

void GUICounter::DecrementValue(int amount) {
    // Widened before the sign changes, because negating the lowest int would overflow.
    SetValue(AddCounts(GetValue(), -std::int64_t{amount}));
    UpdateGUI();
}

void GUICounter::RestoreDefault() {
    Log::Info("1111111111");
    SetValue(GameSettings::Load().GetAttribute<int>(defaultField));
}

void GUICounter::UpdateReward(int amount, bool isDecrement) {
    // Starts from the saved number, as `value` may still lag behind in an earlier count. With 100
    // saved and 60 shown, a reward of 20 aims at 120.
    const int stored = PlayerProgressData::GetValueInPlayerProgress(saveName);
    TotalRewardValue = AddCounts(stored, isDecrement ? -std::int64_t{amount} : amount);
    // Saved before the count begins, so stopping the routine midway loses nothing but the
    // animation.
    Store(TotalRewardValue);
    Stop(counting_);
    if (!object().IsActive()) return Show(TotalRewardValue);
    counting_ = StartRoutine(CountUp(StepFor(amount)));
}

Routine GUICounter::CountUp(int step) {
    for (;;) {
        // The clamp works in both directions and shortens the last step: from 92 to 100 in steps
        // of 5 the text shows 97, then 100.
        Show(value + std::clamp(TotalRewardValue - value, -step, step));
        if (value == TotalRewardValue) co_return;
        co_await Seconds(0.002f);
    }
}

void GUICounter::Show(int number) {
    value = number;
    UpdateGUI();
}

void GUICounter::UpdateGUI() {
    // Listeners are told before the text changes, and also when there is no text.
    OnChangeValue(value);
    if (guiObject) guiObject->SetNumber(value);
}

void GUICounter::AnimateScalingText() {
    constexpr int kFewMoves = 4;
    if (!LevelManager::Instance || !guiObject) return;
    Object& text = guiObject->object();
    const bool startsPulse = value == kFewMoves && LevelManager::Instance->GetGameState() == GameState::Playing;
    // Above four the pulse ends and the scale is restored. At exactly four the old tween is
    // cleared too, so repeated calls do not stack pulses. Below four neither branch runs, and a
    // pulse already started goes on.
    if (value > kFewMoves || startsPulse) {
        StopTweens(text);
        text.SetLocalScale(OriginalScale);
    }
    if (startsPulse) Animate(text).Scale(OriginalScale * 1.1f, 0.5f).Looping(Loop::PingPong);
}

void GUICounterReceiver::Describe(Type<GUICounterReceiver>& type) {
    type.Field("nameGUICounter", &GUICounterReceiver::nameGUICounter);
}

void GUICounterReceiver::OnEnable() {
    const TypeInfo* wanted = TypeInfo::Find(nameGUICounter);
    const Ref<Text> text = object().Get<Text>();
    // An unknown class name, or an object without a text, leaves the counters as they are.
    if (!wanted || !text) return;
    for (const Ref<GUICounter>& counter : World::Get().Root().GetAllInChildren<GUICounter>()) {
        // The first matching counter takes the text and ends the search; later ones keep their
        // own.
        if (!counter->type().IsA(*wanted)) continue;
        counter->guiObject = text;
        return text->SetNumber(counter->GetValue());
    }
}

}  // namespace Corvella::Scripts
