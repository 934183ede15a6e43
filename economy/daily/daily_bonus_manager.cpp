/*
 * Runs two reward tracks kept in the player's record: a streak of consecutive days with its own
 * screen, and a progress bar of normal plays with gift boxes along it. Both depend on the server's
 * date, so the status is calculated once that date has arrived, and again whenever the screen
 * opens. ShowDailyBonus fixes the offered day, the screen fades in, and CollectButtonPressed pays
 * and records that day. AddShowNormalDay and CheckForReaward move and pay the other track.
 */
#include "economy/daily/daily_bonus_manager.h"

#include <chrono>
#include <utility>

#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "core/time/server_time.h"
#include "core/utils/linq_utils.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/daily/daily_bonus_card_controller.h"
#include "economy/global_manager.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"

namespace Corvella::Scripts {
namespace {

using enum CURRENCY_TYPE;

int Today() { return DayOfMonth(ServerTime::Instance->serverTime); }
// The day is subtracted before the day of the month is taken, so on 1 May this gives 30 and not 0.
int Yesterday() { return DayOfMonth(ServerTime::Instance->serverTime - std::chrono::days(1)); }

void OpenGiftBox(RewardList rewards) {
    RewardGiftBoxManager::Instance->ShowGiftBoxReward(GIFTBOX_TYPE::BOX_STAGE3, std::move(rewards),
                                                      Translate("dailybonus"));
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::HURRAY);
}

}  // namespace

void DailyBonusManager::Describe(Type<DailyBonusManager>& type) {
    type.Field("DailyBonusArtRoot", &DailyBonusManager::DailyBonusArtRoot)
        .Field("NormalDayRootUiObj", &DailyBonusManager::NormalDayRootUiObj)
        .Field("ConsecutiveDayRootUiObj", &DailyBonusManager::ConsecutiveDayRootUiObj)
        .Field("LoadingBarObj", &DailyBonusManager::LoadingBarObj)
        .Field("GiftBoxes", &DailyBonusManager::GiftBoxes)
        .Field("TickMarkOverGiftBoxes", &DailyBonusManager::TickMarkOverGiftBoxes)
        .Field("DayCards", &DailyBonusManager::DayCards)
        .Field("MaxNormalDayCount", &DailyBonusManager::MaxNormalDayCount)
        .Operation("CollectButtonPressed", &DailyBonusManager::CollectButtonPressed);
}

void DailyBonusManager::OnCreate() {
    Instance = this;
    for (const auto& part : {DailyBonusArtRoot, NormalDayRootUiObj, ConsecutiveDayRootUiObj}) part->SetActive(false);
}

void DailyBonusManager::OnStart() {
    // If the date is already here, its event may have fired before this component could subscribe,
    // so the calculation runs directly.
    if (ServerTime::Instance->dateReceived) return CalculateDailyBonusStatus();
    ServerTime::OnDateReceived.Subscribe(this, &DailyBonusManager::CalculateDailyBonusStatus);
}

void DailyBonusManager::OnDisable() { ServerTime::OnDateReceived.Unsubscribe(this); }

bool DailyBonusManager::isEligibleForDailyBonus() const {
    // The date test comes first, so Today is not worked out from a time that has not arrived.
    return ServerTime::Instance->dateReceived && Record().DailyBonusRegisteredRealDay() != Today();
}

int DailyBonusManager::GetConsecutiveDayNumber() const { return Record().DailyBonusConsecutiveDaysCount(); }

void DailyBonusManager::CalculateDailyBonusStatus() {
    if (!ServerTime::Instance->dateReceived || !PlayerProgressData::Instance) return;
    const int lastDay = Record().DailyBonusRegisteredRealDay();
    // A last claim today or yesterday keeps the streak; anything else sends it back to the start.
    if (lastDay != Today() && lastDay != Yesterday()) Record().SetDailyBonusConsecutiveDaysCount(0);
    // A full track begins again. Play count and box count are reset together, because a leftover
    // box count would keep CheckForReaward from paying on the new track.
    if (TrackFill() < 1) return;
    Record().SetDailyBonusNormalPlayCount(0);
    Record().SetDailyBonusNormalBoxesRewared(0);
}

void DailyBonusManager::ShowDailyBonus() {
    AnalyticsManager::LogBreadCrumbMessage("SHOW_DAILY_BONUS");
    PopupManager::Instance->OutSidePopupOpened(*this);
    CalculateDailyBonusStatus();
    // Read after the calculation above, which may have reset the streak. A lapsed streak has a
    // count of 0 and so offers day 1.
    offeredDay_ = GetConsecutiveDayNumber() + 1;
    // The streak can run past the last card. After 7 claimed days the offered day is 8, but the
    // cards are drawn as for day 7.
    for (const auto& card : DayCards) card->UpdateDayCard(std::min(offeredDay_, kDays));
    StartRoutine(ShowScreen());
}

Routine DailyBonusManager::ShowScreen() {
    constexpr float kFadeTime = 0.5f;
    // Presses are ignored until the fade is over.
    isDailyBonusInputReady = false;
    DailyBonusArtRoot->SetActive(true);
    PlaySound(Sound::SlideSwoosh);
    ConsecutiveDayRootUiObj->SetActive(true);
    SetOpacity(*ConsecutiveDayRootUiObj, 0);
    Animate(*ConsecutiveDayRootUiObj).Fade(1, kFadeTime);
    // The exchange tests and sets the flag in one go, so the voice is played the first time and
    // skipped while the flag stays set.
    if (!std::exchange(GlobalManager::Instance->isDailyBonusGraceVoicerPlayedOnceInSession, true)) {
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::DAILYBONUSVOICE);
    }
    co_await Seconds(kFadeTime);
    isDailyBonusInputReady = true;
}

void DailyBonusManager::CollectButtonPressed() {
    // Takes the permission and clears it at once, so a double press cannot collect twice.
    if (!std::exchange(isDailyBonusInputReady, false)) return;
    SoundBase::Instance->StopPlayingSound();
    PlaySound(Sound::ButtonClick);
    DailyBonusArtRoot->SetActive(false);
    // The gift and its record belong together: without the registered day, isEligibleForDailyBonus
    // would still be true after the reward was given.
    PlayerProgressData::InOneWrite([this] {
        OpenGiftBox(GetDayRewards(offeredDay_));
        Record().SetDailyBonusRegisteredRealDay(Today());
        // Stores the day that was shown and paid instead of working it out again.
        Record().SetDailyBonusConsecutiveDaysCount(offeredDay_);
    });
    PopupManager::Instance->OutSidePopupClosed(*this, 2);
}

RewardList DailyBonusManager::GetDayRewards(int DayID_) {
    static const std::array<RewardList, kDays> kRewards{{
        {{COINS, 10}},
        {{COINS, 5}, {B_ROCKET, 1}},
        {{COINS, 7}, {B_BOMB, 1}},
        {{COINS, 8}, {B_ROCKET, 1}, {B_BOMB, 1}},
        {{COINS, 10}, {B_PINWHEEL, 1}},
        {{COINS, 12}, {B_TORPEDO, 1}, {B_RANDOM, 2}},
        {{COINS, 15}, {B_BOMB, 2}, {B_PINWHEEL, 2}},
    }};
    Log::Info("REWARD DAY ID _ {}", DayID_);
    // Days past the table repeat the last row: day 8 is clamped to 7 and reads index 6. The list
    // is returned by value, so moving it into the gift box leaves the table whole.
    return kRewards[std::clamp(DayID_, 1, kDays) - 1];
}

float DailyBonusManager::TrackFill() const { return Record().DailyBonusNormalPlayCount() / MaxNormalDayCount; }
// The cast drops a box that is only partly reached, so 2.4 counts as 2. The clamp keeps an
// overfull bar from reaching more boxes than there are.
int DailyBonusManager::TrackBoxesReached() const { return static_cast<int>(Clamp01(TrackFill()) * kTrackBoxes); }

void DailyBonusManager::AddShowNormalDay() {
    Record().SetDailyBonusNormalPlayCount(Record().DailyBonusNormalPlayCount() + 1);
    // Read after the new count is written, since TrackFill works from the record. Only the target
    // is set here; `LoadingBarObj` is not moved.
    TargetAmount = TrackFill();
    isProgressBarIncrementEnabled = true;
}

void DailyBonusManager::SetNormalDailyBonusStatus() {
    LoadingBarObj->fillAmount = TrackFill();
    // A box is ticked when it is both reached and rewarded. With 3 reached and 2 rewarded, boxes 0
    // and 1 get the tick and box 2 still shows its gift.
    const int taken = std::min(TrackBoxesReached(), Record().DailyBonusNormalBoxesRewared());
    for (int box = 0; box < kTrackBoxes; ++box) {
        GiftBoxes[box]->SetActive(box >= taken);
        TickMarkOverGiftBoxes[box]->SetActive(box < taken);
    }
}

void DailyBonusManager::CheckForReaward() {
    const int reached = TrackBoxesReached();
    // Pays only when the track has passed the recorded count, so a second call at the same fill
    // gives nothing.
    if (reached > Record().DailyBonusNormalBoxesRewared()) {
        PlayerProgressData::InOneWrite([reached] {
            Record().SetDailyBonusNormalBoxesRewared(reached);
            OpenGiftBox(GetGiftBoxReward(reached));
        });
    }
    // Comes after the write, so that a box just paid already gets its tick.
    SetNormalDailyBonusStatus();
}

RewardList DailyBonusManager::GetGiftBoxReward(int box) {
    static const std::array<RewardList, kTrackBoxes> kRewards{{
        {{COINS, 50}},
        {{COINS, 100}, {B_ROCKET, 1}},
        {{B_BOMB, 3}},
        {{B_ROCKET, 2}, {B_BOMB, 2}},
    }};
    // Boxes count from 1 and the table from 0, so box 2 reads index 1: 100 coins and one B_ROCKET.
    return LinqUtils::ElementAtOrDefault(kRewards, box - 1);
}

}  // namespace Corvella::Scripts
