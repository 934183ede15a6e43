/*
 * Decides what meets the player on entering the map after Play or a level. The sequence first pays
 * out a pending win, then shows at most one due item: a story, the room download or a popup. After
 * that may come the to-do panel, the gift for ten wins and a voice line. The popup checks are
 * tried in a fixed order and the first to show ends the search, so the stored levels and counters
 * of those behind it stay untouched. Menu buttons are locked throughout, and a scope guard
 * releases them however the routine ends.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "economy/ads/ads_manager.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_manager.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_manager.h"
#include "home/map/map_input.h"
#include "home/map/map_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {
namespace {

constexpr char kRateUsLastLevel[] = "RateUsLastLevel";
constexpr char kDesignTaskVoiceCount[] = "letdosomedesignTaskGraceVoiceCount";

// Only these exact levels count: an entry at level 15 does not make up for a popup missed at 14.
constexpr std::array kBoosterUnlockLevels{10, 14, 17, 19};
constexpr int kLastBeginnerLevel = 3;
constexpr int kFirstAdvertisementLevel = 5;
constexpr int kFirstRateUsLevel = 5;
constexpr int kFirstDailyBonusLevel = 6;
constexpr int kFirstOfferLevel = 8;
constexpr int kLastLevelThatOpensTodoPanel = 9;
constexpr int kWinsForGift = 10;
constexpr int kStarsWorthMentioning = 500;

int Level() { return Record().MatchLevelNum(); }

/// Runs an action when it goes out of scope: in a routine, also when the routine throws or is ended early.
template <class Action>
class OnExit {
public:
    // The guard cannot be copied, as a second one would run the action twice.
    explicit OnExit(Action action) : action_(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { action_(); }

private:
    Action action_;
};

/// True once for each level, and never for one below the last that asked.
bool IsFirstTimeAtThisLevel(const char* preference) {
    // With 10 stored, level 10 answers false, while level 15 answers true and is stored, so a true
    // answer uses the level up. The default of 1 makes level 1 count as seen.
    if (Prefs().GetInt(preference, 1) >= Level()) return false;
    Prefs().SetInt(preference, Level());
    return true;
}

/// The record is asked, as a win may have been left unpaid when the game was closed.
bool IsWinPending() { return Record().isLastMatchWon_CoinAmount() > 0 || Record().isLastMatchWon_GemsAmount() > 0; }

void ShowStartStory(std::string_view breadCrumb) {
    AnalyticsManager::LogBreadCrumbMessage(breadCrumb);
    AreaPageManager::Instance->ShowStartStoryline(Record().CurrentAreaID());
}

// With 10 stored, level 14 shows the popup; once the popup has stored 14, nothing comes before 17.
// This function only reads the preference.
bool TryBoosterUnlock() {
    // The popup notes the level as it gives its gift, so that a crash cannot part the two.
    if (!std::ranges::count(kBoosterUnlockLevels, Level()) ||
        Prefs().GetInt(Pref::kBonusUnlockLastLevel, 1) >= Level()) {
        return false;
    }
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("BOOSTER_UNLOCK:{}", Level()));
    PopupManager::Instance->BoosterUnlock->Show();
    SoundBase::Instance->PlayOliverVoiceOver(OLIVERVOICEID::BOOSTERUNLOCKED);
    AnalyticsManager::LogBreadCrumbMessage("MAPMANAGER_BOOSTERUNLOCK:");
    return true;
}

bool TryDailyBonus() {
    if (Level() < kFirstDailyBonusLevel || !DailyBonusManager::Instance->isEligibleForDailyBonus()) return false;
    DailyBonusManager::Instance->ShowDailyBonus();
    AnalyticsManager::LogBreadCrumbMessage("MAPMANAGER_DAILYBONUS");
    return true;
}

bool TryStarterOffer() {
    if (Level() < kFirstOfferLevel || Record().isStarterPackPurchased() != 0) return false;
    // An even count shows the pack and an odd one skips it, so the offer comes every other time
    // this line is reached. The count does not move below level 8, after a purchase, or when an
    // earlier popup was shown.
    if (GlobalManager::Instance->ShowOfferPopupUpCounter++ % 2 != 0) return false;
    AnalyticsManager::LogBreadCrumbMessage("STARTERPACKSHOW_POPUP");
    PopupManager::Instance->StarterPack->Show();
    AnalyticsManager::LogBreadCrumbMessage("MAPMANAGER_SHOWOFFERUNLOCK");
    return true;
}

void GiveTenWinsGiftIfDue() {
    // A count beyond ten pays as well, so a gift that could not be given at exactly ten is not
    // lost.
    if (Record().ConsecutiveLevelWinsCount() < kWinsForGift) return;
    // Gift and reset belong in one write: apart, a game closed between them could keep the count
    // at ten and give the gift again.
    PlayerProgressData::InOneWrite([] {
        RewardGiftBoxManager::Instance->ShowGiftBoxReward(GIFTBOX_TYPE::BOX_STAGE1,
                                                          {{CURRENCY_TYPE::COINS, 125}, {CURRENCY_TYPE::B_ROCKET, 1}},
                                                          Translate("consecutivelevelwin"));
        Record().SetConsecutiveLevelWinsCount(0);
    });
    AnalyticsManager::LogBreadCrumbMessage("MAPMANAGER_ANYREWARDPENDING");
}

// Speaks only on a return from gameplay and with more than 500 stars. Up to level 3 that is every
// time; later only on an even count, so 0 speaks, 1 is silent and 2 speaks.
void PlayDesignTaskVoice() {
    if (GlobalManager::Instance->GetlastSceneLoaded() != GameManager::GAMEPLAY_SCENE) return;
    const int count = Prefs().GetInt(kDesignTaskVoiceCount);
    if ((count % 2 == 0 || Level() <= kLastBeginnerLevel) && Record().Stars() > kStarsWorthMentioning) {
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::WEHAVEENOUGHCOINS);
    }
    // Counts each return from gameplay, whether or not the line was spoken.
    Prefs().SetInt(kDesignTaskVoiceCount, count + 1);
}

}  // namespace

// The advertisement and the map sequence are separate routines that run side by side; neither
// waits for the other.
void MapManager::ShowMapSequenceOnPlayButtonClick() {
    if (Level() >= kFirstAdvertisementLevel && AdsManager::Instance->IsInterstitialAdLoaded()) {
        StartRoutine(ShowAdvertisementOnGameStart());
    }
    // Later starts of the map read this in OnStart and go into the sequence without the button.
    Prefs().SetInt(Pref::kWasPlayButtonClickedOnSplash, 1);
    if (Level() > kLastBeginnerLevel) {
        Record().SetIsSingleBonusTutorialShown(Level());
        Record().SetIsDoubleBonusTutorialShown(Level());
    }
    StartRoutine(MapSequenceShowCase());
}

// The please-wait object covers the 1.2 seconds before the advertisement and goes 0.1 seconds
// after the call, without asking whether the advertisement has ended.
Routine MapManager::ShowAdvertisementOnGameStart() {
    AdvertisementGameStartPleaseWaitObj->SetActive(true);
    co_await Seconds(1.2f);
    AdsManager::Instance->ShowInterstitialScreenAd();
    co_await Seconds(0.1f);
    AdvertisementGameStartPleaseWaitObj->SetActive(false);
}

Routine MapManager::MapSequenceShowCase() {
    isMenuButtonsInputRestricted = isFirstDueItemAhead = true;
    // A sequence that fails or is ended early must not leave the room refusing drops, or the HUD's buttons dead, for
    // the rest of the visit.
    const OnExit sequenceEnded([map = Ref<MapManager>(this)] {
        // The guard may run after the map itself is gone, so it holds a Ref and tests it instead
        // of using this.
        if (map) map->isMenuButtonsInputRestricted = map->isFirstDueItemAhead = false;
    });
    AnalyticsManager::RegisterAnalyticsForPrimaryAdsInitStatus();
    AnalyticsManager::LogEventsFromCountryFinder();
    // Kept in a field because the answer is needed again for the to-do panel, when the win may
    // have been paid and the record cleared.
    isMatchRewardInProgress = IsWinPending();
    if (isMatchRewardInProgress) {
        RewardManager::Instance->ShowPendingWin();
        co_await Seconds(4);
        HudController::Instance->IncrementLevelNumberWithEffect();
    } else {
        co_await NextFrame();
    }
    // Stories and the download popup answer false, so the voice line may still follow them.
    const bool isDesignVoiceAllowed = !ShowFirstDueItem();
    // The choice is made, so a story that was due has now been started or passed over;
    // IsOpeningStoryDue must not stay true through the waits below.
    isFirstDueItemAhead = false;
    co_await NextFrame();
    co_await Seconds(1);

    // The player may have begun something in the room meanwhile, as the room takes taps from the start.
    const bool isTodoPanelDue = isMatchRewardInProgress && Level() <= kLastLevelThatOpensTodoPanel;
    if (isTodoPanelDue && !EditViewController::IsMapBusy()) TodoTasksUiController::Instance->SetTodoUiVisiblity(true);
    GiveTenWinsGiftIfDue();
    if (isDesignVoiceAllowed) PlayDesignTaskVoice();
    isMenuButtonsInputRestricted = false;
}

// MoveToNextArea sets the record's flag while the map is already open. The sequence's own flag
// keeps that from counting before the next entry.
bool MapManager::IsOpeningStoryDue() const {
    return isFirstDueItemAhead && Record().IsNewAreaStartStoryNotShown() == 1;
}

// The order is the priority. Index 0 means the story has not begun and comes before everything; a
// room that is not loaded comes next; popups get their turn only when no new area's story is
// waiting.
bool MapManager::ShowFirstDueItem() {
    if (Record().ConversationIndex() == 0) {
        ShowStartStory("MAPMANAGER_ShowStartStoryline");
    } else if (!AreaLoaderManager::Instance->isCurrentAreaLoadedAndShowingSame) {
        PopupManager::Instance->NewRoomsDownload->Show();
    } else if (Record().IsNewAreaStartStoryNotShown() != 1) {
        return TryBoosterUnlock() || TryDailyBonus() || TryRateUs() || TryStarterOffer();
    } else if (static_cast<int>(Record().CurrentAreaID()) <= gameSettings->AreaCount) {
        // Past the last area there is no story to open: with an AreaCount of 5, area 6 shows
        // nothing.
        ShowStartStory("MAPMANAGER_IsNewAreaStartStoryNotShown");
    }
    return false;
}

// With a frequency of 5 the levels are 5, 10, 15 and so on; the frequency is a divisor and must
// not be 0. IsFirstTimeAtThisLevel stands last because asking it stores the level. At level 10 the
// booster popup goes first and leaves this unasked, so the request can still come on another entry
// at that level.
bool MapManager::TryRateUs() {
    if (Level() < kFirstRateUsLevel || Level() % RateUsFrequency != 0 || !IsFirstTimeAtThisLevel(kRateUsLastLevel)) {
        return false;
    }
    // The voice is heard once a session; a later request in the same session comes without it.
    if (!std::exchange(GlobalManager::Instance->isRateUsGraceVoicerPlayedOnceInSession, true)) {
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::RATEUSVOICE);
    }
    PopupManager::Instance->RateUs->Show();
    AnalyticsManager::LogBreadCrumbMessage("MAPMANAGER_RATEUS");
    return true;
}

}  // namespace Corvella::Scripts
