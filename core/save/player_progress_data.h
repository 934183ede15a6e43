#pragma once

#include <map>

#include "core/prelude.h"
#include "core/save/player_data.h"
#include "core/time/game_timers.h"

namespace Corvella::Scripts {

/// Owns the player's record and writes the whole of it to the save file after every change. While the disk fails, it
/// tries again once a second, together with the preferences, until every change is written; as the game closes or is
/// sent away, it tries once more at once. Changes that the last attempt at a close cannot write are reported lost.
class PlayerProgressData : public Component {
public:
    static inline Ref<PlayerProgressData> Instance;

    // The keys of the currencies.
    static constexpr char kCoins[] = "coins";
    static constexpr char kLife[] = "life";
    static constexpr char kStars[] = "stars";

    static std::string GetFilePath();
    /// Throws, in words for the player, when the disk does not give the save, before anything has been written.
    static void CheckReadable();
    /// Loads the file, or makes a new record when there is none.
    void ConfigurePlayerDetails();
    /// False when there is no record to load. A file that does not hold a record is set aside, never overwritten. One
    /// that the disk does not give stops the game, with both files untouched.
    bool LoadPlayerData();
    void CreateNewPlayerDetailsFile();
    /// Gives a record the hearts and boosters that a new player starts with.
    static void SetDefaultValues(PlayerData& record);
    void SavePlayerDetails();
    /// Whether every change, and whatever the preferences took with it, is in the files.
    bool IsWritten() const { return !isUnsaved_; }
    static void DeleteFiles();
    /// Saves several changes, to the record and to the preferences, together: a crash keeps all of them or none.
    static void InOneWrite(const std::function<void()>& changes);

    // By the key of a currency or the name of a `BoostType`. Other keys read as 0 and store nothing. Counts stay
    // between 0 and the largest integer.
    static void SaveValueInPlayerProgress(std::string_view type, int value, bool addInExisting);
    static int GetValueInPlayerProgress(std::string_view type);
    static void SaveBoosterValueInPlayerProgress(std::string_view type, int count, bool addInExisting);
    static int GetBoosterValueInPlayerProgress(std::string_view type);
    static bool IsCurrency(std::string_view type);
    /// Saves, by the same keys, what the player has earned but not yet received. After a crash the next start pays it.
    void SetOwed(const std::map<std::string_view, int>& amounts);

    void SetExpiryTime(GAME_TIMERS timer, DateTime time);
    DateTime GetExpiryTime(GAME_TIMERS timer) const;

    /// The stored list itself. A change to it is saved by handing it to `SetTodoList`.
    std::vector<TodoDataModel>& GetCompleteTodoList() { return PlayerDataObject.TodoList; }
    void SetTodoList(std::vector<TodoDataModel> list) { Store(&PlayerData::TodoList, std::move(list)); }

    /// `position` is the task's place in its area, from 0.
    void SaveDecorOption(AREAS area, int position, int option);
    int GetDecorOptionSeletedID_(AREAS area, int position) const;

    /// For development: makes `task` the only thing to do, with the tasks before it done.
    void SimulatePlayerData(Tasks::TaskID task, AREAS area);

    int PlayerID() const { return PlayerDataObject.ID; }
    const std::string& PlayerName() const { return PlayerDataObject.Name; }
    int Coins() const { return PlayerDataObject.Coins; }
    int Hearts() const { return PlayerDataObject.Hearts; }
    int Stars() const { return PlayerDataObject.Stars; }
    int MatchLevelNum() const { return PlayerDataObject.MatchLevelNum; }
    int B_Rocket() const { return PlayerDataObject.B_Rocket; }
    int B_Bomb() const { return PlayerDataObject.B_Bomb; }
    int B_PinWheel() const { return PlayerDataObject.B_PinWheel; }
    int B_Hammer() const { return PlayerDataObject.B_Hammer; }
    int B_Torpedo() const { return PlayerDataObject.B_Torpedo; }
    int B_Pot() const { return PlayerDataObject.B_Pot; }
    int B_Random() const { return PlayerDataObject.B_Random; }
    int SessionCounter() const { return PlayerDataObject.SessionCounter; }
    int isFTUEShown() const { return PlayerDataObject.isFTUEShown; }
    int isPrivacyTermsAccepted() const { return PlayerDataObject.isPrivacyTermsAccepted; }
    const std::string& PlayerLanguageSelected() const { return PlayerDataObject.PlayerLanguageSelected; }
    int LowEndDevice_AvgFPS() const { return PlayerDataObject.LowEndDevice_AvgFPS; }
    int isDecorPanelTutorialShown() const { return PlayerDataObject.isDecorPanelTutorialShown; }
    int isPlayButtonTutorialShown() const { return PlayerDataObject.isPlayButtonTutorialShown; }
    int isSingleBonusTutorialShown() const { return PlayerDataObject.isSingleBonusTutorialShown; }
    int isDoubleBonusTutorialShown() const { return PlayerDataObject.isDoubleBonusTutorialShown; }
    int TutorialOfBoosterShown() const { return PlayerDataObject.TutorialOfBoosterShown; }
    int isStarterPackPurchased() const { return PlayerDataObject.isStarterPackPurchased; }
    int isNoAdvertisements() const { return PlayerDataObject.isNoAdvertisements; }
    int isLastMatchWon_CoinAmount() const { return PlayerDataObject.isLastMatchWon_CoinAmount; }
    int isLastMatchWon_GemsAmount() const { return PlayerDataObject.isLastMatchWon_GemsAmount; }
    int isFreshGameStarted() const { return PlayerDataObject.isFreshGameStarted; }
    AREAS CurrentAreaID() const { return PlayerDataObject.CurrentAreaID; }
    int ConversationIndex() const { return PlayerDataObject.ConversationIndex; }
    int IsNewAreaStartStoryNotShown() const { return PlayerDataObject.IsNewAreaStartStoryNotShown; }
    int TotalStarsCompletedInArea() const { return PlayerDataObject.TotalStarsCompletedInArea; }
    int TotalBoxesCollectedInArea() const { return PlayerDataObject.TotalBoxesCollectedInArea; }
    int DailyBonusConsecutiveDaysCount() const { return PlayerDataObject.DailyBonusConsecutiveDaysCount; }
    int DailyBonusNormalPlayCount() const { return PlayerDataObject.DailyBonusNormalPlayCount; }
    int DailyBonusRegisteredRealDay() const { return PlayerDataObject.DailyBonusRegisteredRealDay; }
    int DailyBonusNormalBoxesRewared() const { return PlayerDataObject.DailyBonusNormalBoxesRewared; }
    int ConsecutiveLevelWinsCount() const { return PlayerDataObject.ConsecutiveLevelWinsCount; }
    int GameShareCount() const { return PlayerDataObject.GameShareCount; }
    int RealPurchasesCount() const { return PlayerDataObject.RealPurchasesCount; }
    int AdvertisementShownCount() const { return PlayerDataObject.AdvertisementShownCount; }
    OFFER_PACKS CurrentlyRunningPrimaryOfferPack() const { return PlayerDataObject.CurrentlyRunningPrimaryOfferPack; }
    EVENTS_PACK CurrentlyRunningSlotOneEvent() const { return PlayerDataObject.CurrentlyRunningSlotOneEvent; }
    int AnalyticsStartLevelLogged() const { return PlayerDataObject.AnalyticsStartLevelLogged; }
    int AnalyticsWinLevelLogged() const { return PlayerDataObject.AnalyticsWinLevelLogged; }
    int AnalyticsLoseLevelLogged() const { return PlayerDataObject.AnalyticsLoseLevelLogged; }
    int AnalyticsOutOfMovesLevelLogged() const { return PlayerDataObject.AnalyticsOutOfMovesLevelLogged; }
    int AnalyticsLevelDifficutlyReducedLogged() const { return PlayerDataObject.AnalyticsLevelDifficutlyReducedLogged; }
    const std::string& PlayerCountryCode() const { return PlayerDataObject.CountryCode; }

    void SetPlayerID(int value) { Store(&PlayerData::ID, value); }
    void SetPlayerName(std::string value) { Store(&PlayerData::Name, std::move(value)); }
    void SetCoins(int value) { Store(&PlayerData::Coins, value); }
    void SetHearts(int value) { Store(&PlayerData::Hearts, value); }
    void SetStars(int value) { Store(&PlayerData::Stars, value); }
    void SetMatchLevelNum(int value) { Store(&PlayerData::MatchLevelNum, value); }
    void SetB_Rocket(int value) { Store(&PlayerData::B_Rocket, value); }
    void SetB_Bomb(int value) { Store(&PlayerData::B_Bomb, value); }
    void SetB_PinWheel(int value) { Store(&PlayerData::B_PinWheel, value); }
    void SetB_Hammer(int value) { Store(&PlayerData::B_Hammer, value); }
    void SetB_Torpedo(int value) { Store(&PlayerData::B_Torpedo, value); }
    void SetB_Pot(int value) { Store(&PlayerData::B_Pot, value); }
    void SetB_Random(int value) { Store(&PlayerData::B_Random, value); }
    void SetSessionCounter(int value) { Store(&PlayerData::SessionCounter, value); }
    void SetIsFTUEShown(int value) { Store(&PlayerData::isFTUEShown, value); }
    void SetIsPrivacyTermsAccepted(int value) { Store(&PlayerData::isPrivacyTermsAccepted, value); }
    void SetPlayerLanguageSelected(std::string value);
    void SetLowEndDevice_AvgFPS(int value) { Store(&PlayerData::LowEndDevice_AvgFPS, value); }
    void SetIsDecorPanelTutorialShown(int value) { Store(&PlayerData::isDecorPanelTutorialShown, value); }
    void SetIsPlayButtonTutorialShown(int value) { Store(&PlayerData::isPlayButtonTutorialShown, value); }
    void SetIsSingleBonusTutorialShown(int value) { Store(&PlayerData::isSingleBonusTutorialShown, value); }
    void SetIsDoubleBonusTutorialShown(int value) { Store(&PlayerData::isDoubleBonusTutorialShown, value); }
    void SetTutorialOfBoosterShown(int value) { Store(&PlayerData::TutorialOfBoosterShown, value); }
    void SetIsStarterPackPurchased(int value) { Store(&PlayerData::isStarterPackPurchased, value); }
    void SetIsNoAdvertisements(int value) { Store(&PlayerData::isNoAdvertisements, value); }
    void SetIsLastMatchWon_CoinAmount(int value) { Store(&PlayerData::isLastMatchWon_CoinAmount, value); }
    void SetIsLastMatchWon_GemsAmount(int value) { Store(&PlayerData::isLastMatchWon_GemsAmount, value); }
    void SetIsFreshGameStarted(int value) { Store(&PlayerData::isFreshGameStarted, value); }
    void SetCurrentAreaID(AREAS value) { Store(&PlayerData::CurrentAreaID, value); }
    void SetConversationIndex(int value) { Store(&PlayerData::ConversationIndex, value); }
    void SetIsNewAreaStartStoryNotShown(int value) { Store(&PlayerData::IsNewAreaStartStoryNotShown, value); }
    void SetTotalStarsCompletedInArea(int value) { Store(&PlayerData::TotalStarsCompletedInArea, value); }
    void SetTotalBoxesCollectedInArea(int value) { Store(&PlayerData::TotalBoxesCollectedInArea, value); }
    void SetDailyBonusConsecutiveDaysCount(int value) { Store(&PlayerData::DailyBonusConsecutiveDaysCount, value); }
    void SetDailyBonusNormalPlayCount(int value) { Store(&PlayerData::DailyBonusNormalPlayCount, value); }
    void SetDailyBonusRegisteredRealDay(int value) { Store(&PlayerData::DailyBonusRegisteredRealDay, value); }
    void SetDailyBonusNormalBoxesRewared(int value) { Store(&PlayerData::DailyBonusNormalBoxesRewared, value); }
    void SetConsecutiveLevelWinsCount(int value) { Store(&PlayerData::ConsecutiveLevelWinsCount, value); }
    void SetGameShareCount(int value) { Store(&PlayerData::GameShareCount, value); }
    void SetRealPurchasesCount(int value) { Store(&PlayerData::RealPurchasesCount, value); }
    void SetAdvertisementShownCount(int value) { Store(&PlayerData::AdvertisementShownCount, value); }
    void SetCurrentlyRunningPrimaryOfferPack(OFFER_PACKS value) {
        Store(&PlayerData::CurrentlyRunningPrimaryOfferPack, value);
    }
    void SetCurrentlyRunningSlotOneEvent(EVENTS_PACK value) { Store(&PlayerData::CurrentlyRunningSlotOneEvent, value); }
    void SetAnalyticsStartLevelLogged(int value) { Store(&PlayerData::AnalyticsStartLevelLogged, value); }
    void SetAnalyticsWinLevelLogged(int value) { Store(&PlayerData::AnalyticsWinLevelLogged, value); }
    void SetAnalyticsLoseLevelLogged(int value) { Store(&PlayerData::AnalyticsLoseLevelLogged, value); }
    void SetAnalyticsOutOfMovesLevelLogged(int value) { Store(&PlayerData::AnalyticsOutOfMovesLevelLogged, value); }
    void SetAnalyticsLevelDifficutlyReducedLogged(int value) {
        Store(&PlayerData::AnalyticsLevelDifficutlyReducedLogged, value);
    }
    void SetPlayerCountryCode(std::string value) { Store(&PlayerData::CountryCode, std::move(value)); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    template <class T>
    void Store(T PlayerData::*field, T value) {
        PlayerDataObject.*field = std::move(value);
        SavePlayerDetails();
    }

    void StoreCount(int PlayerData::*field, int value, bool addInExisting);
    void PayWhatWasOwed();
    /// Within `InOneWrite`, and once the game has stopped.
    bool IsHolding() const;
    bool IsWriteDue() const;
    void WriteSave(const std::string& save);
    void SaveLast();

    PlayerData PlayerDataObject;
    bool isFileUnreadable_ = false;
    bool isHoldingWrites_ = false;
    bool isUnsaved_ = false;
    bool isClosing_ = false;
    std::string failure_;  ///< Why the last write failed.
};

/// The live record.
inline PlayerProgressData& Record() { return *PlayerProgressData::Instance; }

}  // namespace Corvella::Scripts
