/*
 * Holds the player's record in memory and carries its changes to the disk. A setter changes a
 * field and calls `SavePlayerDetails`, which marks the record unsaved, stages its encoded text in
 * `SaveJournal` and writes the file unless an earlier failure makes it wait. `OnUpdate` repeats a
 * failed write when the shared retry schedule allows, while losing focus, pausing and closing go
 * through `SaveLast`, which ignores that schedule. Loading runs the other way, from journal to
 * text to record, and must come before the first change, because it replaces the whole record.
 */
#include "core/save/player_progress_data.h"

#include <map>
#include <sstream>

#include "core/preferences.h"
#include "core/save/save_file.h"
#include "core/save/save_journal.h"
#include "core/settings/boost_settings.h"
#include "core/settings/game_settings.h"
#include "core/singleton.h"
#include "core/utils/linq_utils.h"
#include "core/utils/saturating.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/application.h"
#include "platform/device.h"
#include "platform/files.h"

namespace Corvella::Scripts {
namespace {

using CountFields = std::map<std::string_view, int PlayerData::*>;

// The keys are views, so they must point at text that outlives the map, as constants and literals
// do. A key built at run time would dangle.
const CountFields kCurrencies{
    {PlayerProgressData::kCoins, &PlayerData::Coins},
    {PlayerProgressData::kLife, &PlayerData::Hearts},
    {PlayerProgressData::kStars, &PlayerData::Stars},
};

// The names must equal what `NameOf` gives for a `BoostType`, or `SetDefaultValues` passes over
// the booster. None may also be a currency key, since `PayWhatWasOwed` offers its keys to both
// tables.
const CountFields kBoosters{
    {"Rocket", &PlayerData::B_Rocket}, {"Bomb", &PlayerData::B_Bomb},       {"Pinwheel", &PlayerData::B_PinWheel},
    {"Hammer", &PlayerData::B_Hammer}, {"Torpedo", &PlayerData::B_Torpedo}, {"Pot", &PlayerData::B_Pot},
    {"Random", &PlayerData::B_Random},
};

// A timer that is not listed here has no field in the record: setting it stores nothing, and it
// reads as `kMinDate`.
const std::map<GAME_TIMERS, std::string PlayerData::*> kExpiries{
    {GAME_TIMERS::HEART_INFINITE_TIMER, &PlayerData::HeartInfiniteTimer},
    {GAME_TIMERS::PRIMARY_OFFER_TIMER, &PlayerData::PrimaryTimer},
    {GAME_TIMERS::SECONDARY_OFFER_TIMER, &PlayerData::SecondaryTimer},
    {GAME_TIMERS::EVENT_STEPS_TOP, &PlayerData::EventStepTimer},
    {GAME_TIMERS::EVENT_TIMER_SLOT_1, &PlayerData::EventTimerSlot_1},
    {GAME_TIMERS::EVENT_TIMER_SLOT_2, &PlayerData::EventTimerSlot_2},
};

/// What the player has earned but not yet received, such as "Hammer 2 coins 75". The key is that of earlier versions.
constexpr char kOwedKey[] = "SaveAnnex";

/// Earlier versions filed a new text under the fingerprint of the save that it went with, until both were written.
void AdoptEarlierOwed(std::string_view save) {
    constexpr char kNextText[] = "SaveAnnexNext", kNextSave[] = "SaveAnnexNextFor";
    if (!Prefs().HasKey(kNextSave)) return;
    // A match means that the save on the disk is the one the new text was filed for, so that text
    // takes over. Otherwise that save never arrived, and the text already under `kOwedKey` still
    // belongs to the one that is there.
    if (Prefs().GetString(kNextSave) == std::to_string(std::hash<std::string_view>()(save))) {
        Prefs().SetString(kOwedKey, Prefs().GetString(kNextText));
    }
    // Both keys go whichever text won, so the next start does not compare again.
    Prefs().DeleteKey(kNextText);
    Prefs().DeleteKey(kNextSave);
}

std::string UnreadableSave(std::string_view failure) {
    return fmt::format("The save cannot be read from the disk, so the game stops and leaves it as it is: {}", failure);
}

/// Null when the record has no entry for the area.
auto* ChoicesOf(auto& record, AREAS area) {
    // `record` may be const or not, and the pointer follows it, which lets the reader and the
    // writer below share this search. The pointer lasts until the list changes.
    const auto entry = std::ranges::find(record.DecorOptionSelectedList, area, &DecorOptionsDataModel::AreaID);
    return entry == record.DecorOptionSelectedList.end() ? nullptr : &entry->DecorOptionStatus;
}

}  // namespace

// Also the base on which a loaded save is laid: a field that the save does not mention keeps the
// value it has here.
PlayerData NewPlayerRecord() {
    PlayerData record;
    PlayerProgressData::SetDefaultValues(record);
    return record;
}

void PlayerProgressData::SetDefaultValues(PlayerData& record) {
    record.Hearts = GameSettings::Load().CapOfLife;
    for (const BoostParameters& row : BoostSettings::Load().boosts) {
        // A row whose name is not in the table is skipped, and of two rows for one booster the
        // later counts.
        const auto booster = kBoosters.find(NameOf(row.boostType));
        if (booster != kBoosters.end()) record.*booster->second = row.startCount;
    }
}

void PlayerProgressData::OnCreate() {
    if (!ClaimLastingInstance(Instance, *this)) return;
    ConfigurePlayerDetails();
    // `InOneWrite` reaches the component through `Instance`, so this must follow the claim above.
    // Paying deletes the owed text and raises the counts. Saved apart, a crash between the two
    // could lose the payment or make it twice.
    if (!Prefs().GetString(kOwedKey).empty()) InOneWrite([this] { PayWhatWasOwed(); });
}

void PlayerProgressData::SetOwed(const std::map<std::string_view, int>& amounts) {
    std::string words;
    // The map is sorted, so equal amounts give equal text and the comparison below can skip the
    // save. An empty map gives an empty text, which `OnCreate` takes as nothing owed.
    for (const auto& [key, amount] : amounts) words += fmt::format("{} {} ", key, amount);
    if (Prefs().GetString(kOwedKey) == words) return;
    Prefs().SetString(kOwedKey, words);
    SavePlayerDetails();
}

void PlayerProgressData::PayWhatWasOwed() {
    std::istringstream words(Prefs().GetString(kOwedKey));
    // The stream already has its own copy of the text, so the key can go before the amounts are
    // paid.
    Prefs().DeleteKey(kOwedKey);
    std::string key;
    // Reads pairs until the text ends or an amount is not a number. "Hammer 2 coins 75 " adds 2 to
    // `B_Hammer` in the first round and 75 to `Coins` in the second.
    for (int amount = 0; words >> key >> amount;) {
        // The text does not say which kind a key is, so both methods get it, and the one that does
        // not know the key ignores it.
        SaveValueInPlayerProgress(key, amount, true);
        SaveBoosterValueInPlayerProgress(key, amount, true);
    }
}

std::string PlayerProgressData::GetFilePath() { return Services().files->PathOf(kSaveFileName); }

void PlayerProgressData::ConfigurePlayerDetails() {
    // The load also returns false after it has stopped the game. A new record is made in memory
    // even then, but `IsHolding` keeps it from the disk.
    if (!LoadPlayerData()) CreateNewPlayerDetailsFile();
}

bool PlayerProgressData::LoadPlayerData() {
    std::optional<std::string> content;
    // The two `try` blocks keep two failures apart: here the disk does not give the content, which
    // stops the game, while below the content is there but holds no record, which the game
    // survives.
    try {
        content = SaveJournal::Read();
    } catch (const std::exception& failure) {
        Application::Stop(UnreadableSave(failure.what()));
        return false;
    }
    if (!content) return false;
    try {
        // The assignment comes after decoding, so a throw leaves the current record as it was.
        PlayerDataObject = DecodeRecord(*content, NewPlayerRecord());
        // The fingerprint was taken from the text as written to the file, so this needs the raw
        // content and not the decoded record.
        AdoptEarlierOwed(*content);
        // A pending copy has not been settled in the file yet, so the record just read from it is
        // saved again.
        if (SaveJournal::IsPending()) SavePlayerDetails();
        return true;
    } catch (const std::exception& failure) {
        // While a copy is pending, the bad content is blamed on it and not on the file. Dropping
        // it before loading again lets the second pass turn to the file, which may still hold a
        // good record.
        if (SaveJournal::IsPending()) {
            Log::Error("The save's copy in the preferences cannot be read and is dropped: {}", failure.what());
            SaveJournal::DropPending();
            return LoadPlayerData();
        }
        Log::Error("The save file cannot be read and will be set aside: {}", failure.what());
        // The file stays in place for now. `WriteSave` moves it just before the first new save is
        // written.
        isFileUnreadable_ = true;
        return false;
    }
}

void PlayerProgressData::CheckReadable() {
    try {
        // The content is thrown away, since what matters is whether the disk gives it. It is not
        // decoded, so a damaged record passes here and is dealt with by `LoadPlayerData`.
        SaveJournal::Read();
    } catch (const std::exception& failure) {
        throw std::runtime_error(UnreadableSave(failure.what()));
    }
}

void PlayerProgressData::CreateNewPlayerDetailsFile() {
    PlayerDataObject = NewPlayerRecord();
    SavePlayerDetails();
}

void PlayerProgressData::InOneWrite(const std::function<void()>& changes) {
    PlayerProgressData& progress = *Instance;
    // Calls may nest. The inner one finds true here and restores true, so its own save at the end
    // returns early and the outermost call writes for both.
    const bool wasHolding = std::exchange(progress.isHoldingWrites_, true);
    Prefs().SetHeld(true);
    Guard(changes);
    Prefs().SetHeld(wasHolding);
    progress.isHoldingWrites_ = wasHolding;
    progress.SavePlayerDetails();
}

void PlayerProgressData::SavePlayerDetails() {
    // Set before the check for a hold, so that a change made during one is remembered and written
    // later.
    isUnsaved_ = true;
    if (IsHolding()) return;
    const std::string save = EncodeRecord(PlayerDataObject);
    // Staged even when the file has to wait for a retry, and before the file is touched, so that
    // the next start can find the change as a pending copy.
    SaveJournal::Stage(save);
    if (IsWriteDue()) WriteSave(save);
}

void PlayerProgressData::OnUpdate() {
    // Encodes the record afresh, so a retry also carries what has changed since the failed
    // attempt.
    if (isUnsaved_ && !IsHolding() && IsWriteDue()) WriteSave(EncodeRecord(PlayerDataObject));
}

bool PlayerProgressData::IsHolding() const { return isHoldingWrites_ || Services().files->IsHeld(); }

bool PlayerProgressData::IsWriteDue() const {
    // Closing overrides the wait between retries, as there may be no later frame to try in.
    return isClosing_ || Prefs().Retries().IsDue(Services().device->UtcNow());
}

void PlayerProgressData::WriteSave(const std::string& save) {
    try {
        // If setting the old file aside throws, the flag stays true and nothing is written over
        // that file. The next attempt starts here again.
        if (isFileUnreadable_) Log::Warning("The old save file is now {}", Services().files->SetAside(kSaveFileName));
        isFileUnreadable_ = false;
        SaveJournal::Write(save);
        // Reached only when the write did not throw. After a failure the record stays unsaved,
        // which is what makes `OnUpdate` try again.
        isUnsaved_ = false;
        Prefs().Retries().Succeed(kSaveFileName);
    } catch (const std::exception& failure) {
        failure_ = failure.what();
        // The schedule is shared with the preferences, and the file name marks whose result this
        // is. The return value decides whether this failure is logged.
        if (Prefs().Retries().Fail(Services().device->UtcNow(), kSaveFileName))
            Log::Error("EXCEPTION :  The save was not written, and is tried again once a second: {}", failure_);
    }
}

void PlayerProgressData::OnFocus(bool focused) {
    if (!focused) SaveLast();
}

void PlayerProgressData::OnPause(bool paused) {
    if (paused) SaveLast();
}

void PlayerProgressData::OnQuit() {
    // What the other components settle as the game closes has no later chance either.
    isClosing_ = true;
    SaveLast();
}

void PlayerProgressData::OnDestroy() {
    if (!isClosing_) return;
    // Every component has settled what it holds by now, and each change was tried at once as it came. A write that
    // failed is tried once more, so that a disk that fails only once at the close loses nothing.
    SaveLast();
    // A loss is reported only when neither the file nor the journal's copy has the last changes,
    // since a written copy can be loaded at the next start.
    if (isUnsaved_ && !SaveJournal::IsCopyWritten()) Application::ReportLost("the save", failure_);
}

void PlayerProgressData::SaveLast() {
    if (isUnsaved_ && !IsHolding()) WriteSave(EncodeRecord(PlayerDataObject));
}

void PlayerProgressData::DeleteFiles() {
    // The copy goes first. If the game ended between the two steps in the other order, the next
    // load would bring the deleted save back from the copy.
    SaveJournal::DropPending();
    Services().files->Remove(kSaveFileName);
}

bool PlayerProgressData::IsCurrency(std::string_view type) { return kCurrencies.contains(type); }

void PlayerProgressData::SaveValueInPlayerProgress(std::string_view type, int value, bool addInExisting) {
    if (IsCurrency(type)) Instance->StoreCount(kCurrencies.at(type), value, addInExisting);
}

int PlayerProgressData::GetValueInPlayerProgress(std::string_view type) {
    return IsCurrency(type) ? Instance->PlayerDataObject.*kCurrencies.at(type) : 0;
}

void PlayerProgressData::SaveBoosterValueInPlayerProgress(std::string_view type, int count, bool addInExisting) {
    if (Instance && kBoosters.contains(type)) Instance->StoreCount(kBoosters.at(type), count, addInExisting);
}

int PlayerProgressData::GetBoosterValueInPlayerProgress(std::string_view type) {
    return kBoosters.contains(type) ? Instance->PlayerDataObject.*kBoosters.at(type) : 0;
}

void PlayerProgressData::StoreCount(int PlayerData::*field, int value, bool addInExisting) {
    // Replacing is adding to 0, so both ways pass the same limits: 50 with -80 added becomes 0,
    // and so does a plain -5.
    Store(field, AddCounts(addInExisting ? PlayerDataObject.*field : 0, value));
}

void PlayerProgressData::SetExpiryTime(GAME_TIMERS timer, DateTime time) {
    if (kExpiries.contains(timer)) PlayerDataObject.*kExpiries.at(timer) = DateText(time);
    SavePlayerDetails();
}

DateTime PlayerProgressData::GetExpiryTime(GAME_TIMERS timer) const {
    // A date that cannot be parsed reads like a timer without a field, as the earliest date.
    return kExpiries.contains(timer) ? ParseDate(PlayerDataObject.*kExpiries.at(timer)).value_or(kMinDate) : kMinDate;
}

void PlayerProgressData::SaveDecorOption(AREAS area, int position, int option) {
    std::string* choices = ChoicesOf(PlayerDataObject, area);
    if (!choices) return;
    // The choices are one digit for each task: option 3 at position 2 turns "0000" into "0030". A
    // position outside the text changes nothing.
    if (char* digit = LinqUtils::TryGetElement(*choices, position)) *digit = static_cast<char>('0' + option);
    SavePlayerDetails();
}

int PlayerProgressData::GetDecorOptionSeletedID_(AREAS area, int position) const {
    const std::string* choices = ChoicesOf(PlayerDataObject, area);
    const char digit = choices ? LinqUtils::ElementAtOrDefault(*choices, position) : '0';
    // Whatever is not '1' to '3' reads as 0, which covers a missing area and a position past the
    // end. In "0230", position 1 gives 2 and position 9 gives 0.
    return digit >= '1' && digit <= '3' ? digit - '0' : 0;
}

void PlayerProgressData::SetPlayerLanguageSelected(std::string value) {
    Store(&PlayerData::PlayerLanguageSelected, std::move(value));
    AnalyticsManager::LogDeviceLanguage();
}

void PlayerProgressData::SimulatePlayerData(Tasks::TaskID task, AREAS area) {
    ConfigurePlayerDetails();
    PlayerDataObject.CurrentAreaID = area;
    PlayerDataObject.ConversationIndex = static_cast<int>(task);
    PlayerDataObject.IsNewAreaStartStoryNotShown = 0;
    // Task numbers run on from area to area. With 20 to an area, area 3 would start at 41, and for
    // task 44 the loop would set positions 0, 1 and 2.
    const int firstTask = (static_cast<int>(area) - 1) * Tasks::kIdsPerArea + 1;
    for (int earlier = firstTask; earlier < static_cast<int>(task); ++earlier) {
        SaveDecorOption(area, earlier - firstTask, 1);
    }
    // The fields above were set without a save. This call saves them, even when the loop had no
    // earlier task to go through.
    SetTodoList({{task}});
}

}  // namespace Corvella::Scripts
