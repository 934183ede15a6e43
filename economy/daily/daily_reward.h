#pragma once

#include "core/popups/popup.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// One card of the weekly coin calendar.
class DayReward : public Component {
public:
    static void Describe(Type<DayReward>& type);

    void Mark(bool passed, bool current);
    int Coins() const;

    Ref<Object> check;
    Ref<Image> image;
    Sprite CurrentDay, AheadDay, PassedDay;
    Ref<Text> count, textday;
    Color colorCurrent, colorPassed, colorAhead;
    int day = 0;
};

/// A weekly calendar of coins, kept in the preferences. The map offers the daily bonus in its place.
class DailyReward : public Popup {
public:
    static void Describe(Type<DailyReward>& type);

    void Ok();

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<DayReward>> days;
    Ref<Text> description;
    int currentDay = 0;

private:
    void MarkDays();
    int LastCollectedDay() const;
};

}  // namespace Corvella::Scripts
