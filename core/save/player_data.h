#pragma once

#include <string>
#include <vector>

#include "core/save/areas.h"
#include "core/save/offers.h"
#include "core/save/tasks.h"
#include "core/time/date_text.h"

namespace Corvella::Scripts {

struct TodoDataModel {
    Tasks::TaskID TaskID = Tasks::TaskID::NONE;
    bool isTaskCompleted = false;
    bool isNewCard = false;

    bool operator==(const TodoDataModel&) const = default;
};

struct DecorOptionsDataModel {
    AREAS AreaID = AREAS::NONE;
    /// One digit for each task of the area: the chosen option, or 0.
    std::string DecorOptionStatus = std::string(Tasks::kIdsPerArea, '0');

    bool operator==(const DecorOptionsDataModel&) const = default;
};

/// One entry for each area, with nothing chosen.
std::vector<DecorOptionsDataModel> UndecoratedAreas();

/// All that is saved of a player. Flags are 1 and 0, and -1 stands for "not yet" or "none".
struct PlayerData {
    static constexpr int kUnmeasuredFps = 100;

    int ID = -1;
    std::string Name;
    int Coins = 200;
    int Hearts = 0;
    int Stars = 500;
    int MatchLevelNum = 1;  ///< The next level to play.
    int B_Rocket = 0;
    int B_Bomb = 0;
    int B_PinWheel = 0;
    int B_Hammer = 0;
    int B_Torpedo = 0;
    int B_Pot = 0;
    int B_Random = 0;
    int SessionCounter = 0;
    int isFTUEShown = 2;  ///< 1 once the to-do panel was shown, 0 after the first-time sequence.
    int isPrivacyTermsAccepted = 0;
    std::string PlayerLanguageSelected = "English";
    int LowEndDevice_AvgFPS = kUnmeasuredFps;
    int isDecorPanelTutorialShown = 0;
    int isPlayButtonTutorialShown = 0;
    int isSingleBonusTutorialShown = -1;  ///< The level at which it was shown.
    int isDoubleBonusTutorialShown = -1;  ///< The level at which it was shown.
    int TutorialOfBoosterShown = 0;       ///< The level of the last step tutorial.
    int isStarterPackPurchased = 0;
    int isNoAdvertisements = 1;  ///< Advertisements are shown while it is above 0.
    std::string HeartTimer = kMinDateText;
    std::string HeartInfiniteTimer = kMinDateText;
    std::string PrimaryTimer = kMinDateText;
    std::string SecondaryTimer = kMinDateText;
    std::string EventStepTimer = kMinDateText;
    std::string EventTimerSlot_1 = kMinDateText;
    std::string EventTimerSlot_2 = kMinDateText;
    int isLastMatchWon_CoinAmount = -1;  ///< The STARS that a won level still owes.
    int isLastMatchWon_GemsAmount = -1;  ///< The COINS that a won level still owes.
    std::vector<TodoDataModel> TodoList;
    int isFreshGameStarted = 1;
    AREAS CurrentAreaID = AREAS::LIVING_ROOM;
    std::vector<DecorOptionsDataModel> DecorOptionSelectedList = UndecoratedAreas();
    int ConversationIndex = 0;
    int IsNewAreaStartStoryNotShown = 1;
    int TotalStarsCompletedInArea = 0;
    int TotalBoxesCollectedInArea = 0;
    int DailyBonusConsecutiveDaysCount = 0;
    int DailyBonusNormalPlayCount = 0;
    int DailyBonusRegisteredRealDay = -1;  ///< The day of the month of the last bonus.
    int DailyBonusNormalBoxesRewared = 0;
    int ConsecutiveLevelWinsCount = 0;
    int GameShareCount = 0;
    int RealPurchasesCount = 0;
    int AdvertisementShownCount = 0;
    OFFER_PACKS CurrentlyRunningPrimaryOfferPack = OFFER_PACKS::NONE;
    EVENTS_PACK CurrentlyRunningSlotOneEvent = EVENTS_PACK::NONE;
    int AnalyticsStartLevelLogged = 0;
    int AnalyticsWinLevelLogged = 0;
    int AnalyticsLoseLevelLogged = 0;
    int AnalyticsOutOfMovesLevelLogged = 0;
    int AnalyticsLevelDifficutlyReducedLogged = 0;
    std::string CountryCode;

    bool operator==(const PlayerData&) const = default;
};

/// The record of a player who has not played yet, with the hearts and boosters that the settings give.
PlayerData NewPlayerRecord();

}  // namespace Corvella::Scripts
