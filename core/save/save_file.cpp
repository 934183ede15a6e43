/*
 * Turns a player's record into the text of the save file and back. Tables pair JSON keys with
 * member pointers, and `ToJson` and `FromJson` walk the same tables, so one row is enough to have
 * a field both written and read. They call themselves for nested records and lists. `EncodeRecord`
 * ends with encryption, while `DecodeRecord` starts with decryption and, after filling the record,
 * brings its values into the ranges that the game expects.
 */
#include "core/save/save_file.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "core/save/base64.h"
#include "engine/data/data.h"

namespace Corvella::Scripts {
namespace {

using engine::Data;
using engine::Json;

// Governs both directions, so writing and reading agree. Once it is changed, files written under
// the other setting are no longer decoded the way they were encoded.
constexpr bool IS_DATA_ENCRYPTION_ACTIVE = true;

// One row of a table. The variant holds a pointer to a member of one of the listed types, so a
// field of a new type needs that type added to the list of its table.
template <class Record, class... Values>
struct FieldOfAny {
    const char* key;
    std::variant<Values Record::*...> member;
};

constexpr FieldOfAny<TodoDataModel, Tasks::TaskID, bool> kTodoFields[]{
    {"TaskID", &TodoDataModel::TaskID},
    {"isTaskCompleted", &TodoDataModel::isTaskCompleted},
    {"isNewCard", &TodoDataModel::isNewCard},
};

constexpr FieldOfAny<DecorOptionsDataModel, AREAS, std::string> kDecorFields[]{
    {"AreaID", &DecorOptionsDataModel::AreaID},
    {"DecorOptionStatus", &DecorOptionsDataModel::DecorOptionStatus},
};

using PlayerField = FieldOfAny<PlayerData, int, std::string, AREAS, OFFER_PACKS, EVENTS_PACK,
                               std::vector<TodoDataModel>, std::vector<DecorOptionsDataModel>>;

// The keys are the format of the file. If one is renamed, the value stored under the old key is
// passed over and the field keeps its default. A member without a row is not saved.
constexpr PlayerField kPlayerFields[]{
    {"ID", &PlayerData::ID},
    {"Name", &PlayerData::Name},
    {"Coins", &PlayerData::Coins},
    {"Hearts", &PlayerData::Hearts},
    {"Stars", &PlayerData::Stars},
    {"MatchLevelNum", &PlayerData::MatchLevelNum},
    {"B_Rocket", &PlayerData::B_Rocket},
    {"B_Bomb", &PlayerData::B_Bomb},
    {"B_PinWheel", &PlayerData::B_PinWheel},
    {"B_Hammer", &PlayerData::B_Hammer},
    {"B_Torpedo", &PlayerData::B_Torpedo},
    {"B_Pot", &PlayerData::B_Pot},
    {"B_Random", &PlayerData::B_Random},
    {"SessionCounter", &PlayerData::SessionCounter},
    {"isFTUEShown", &PlayerData::isFTUEShown},
    {"isPrivacyTermsAccepted", &PlayerData::isPrivacyTermsAccepted},
    {"PlayerLanguageSelected", &PlayerData::PlayerLanguageSelected},
    {"LowEndDevice_AvgFPS", &PlayerData::LowEndDevice_AvgFPS},
    {"isDecorPanelTutorialShown", &PlayerData::isDecorPanelTutorialShown},
    {"isPlayButtonTutorialShown", &PlayerData::isPlayButtonTutorialShown},
    {"isSingleBonusTutorialShown", &PlayerData::isSingleBonusTutorialShown},
    {"isDoubleBonusTutorialShown", &PlayerData::isDoubleBonusTutorialShown},
    {"TutorialOfBoosterShown", &PlayerData::TutorialOfBoosterShown},
    {"isStarterPackPurchased", &PlayerData::isStarterPackPurchased},
    {"isNoAdvertisements", &PlayerData::isNoAdvertisements},
    {"HeartTimer", &PlayerData::HeartTimer},
    {"HeartInfiniteTimer", &PlayerData::HeartInfiniteTimer},
    {"PrimaryTimer", &PlayerData::PrimaryTimer},
    {"SecondaryTimer", &PlayerData::SecondaryTimer},
    {"EventStepTimer", &PlayerData::EventStepTimer},
    {"EventTimerSlot_1", &PlayerData::EventTimerSlot_1},
    {"EventTimerSlot_2", &PlayerData::EventTimerSlot_2},
    {"isLastMatchWon_CoinAmount", &PlayerData::isLastMatchWon_CoinAmount},
    {"isLastMatchWon_GemsAmount", &PlayerData::isLastMatchWon_GemsAmount},
    {"TodoList", &PlayerData::TodoList},
    {"isFreshGameStarted", &PlayerData::isFreshGameStarted},
    {"CurrentAreaID", &PlayerData::CurrentAreaID},
    {"DecorOptionSelectedList", &PlayerData::DecorOptionSelectedList},
    {"ConversationIndex", &PlayerData::ConversationIndex},
    {"IsNewAreaStartStoryNotShown", &PlayerData::IsNewAreaStartStoryNotShown},
    {"TotalStarsCompletedInArea", &PlayerData::TotalStarsCompletedInArea},
    {"TotalBoxesCollectedInArea", &PlayerData::TotalBoxesCollectedInArea},
    {"DailyBonusConsecutiveDaysCount", &PlayerData::DailyBonusConsecutiveDaysCount},
    {"DailyBonusNormalPlayCount", &PlayerData::DailyBonusNormalPlayCount},
    {"DailyBonusRegisteredRealDay", &PlayerData::DailyBonusRegisteredRealDay},
    {"DailyBonusNormalBoxesRewared", &PlayerData::DailyBonusNormalBoxesRewared},
    {"ConsecutiveLevelWinsCount", &PlayerData::ConsecutiveLevelWinsCount},
    {"GameShareCount", &PlayerData::GameShareCount},
    {"RealPurchasesCount", &PlayerData::RealPurchasesCount},
    {"AdvertisementShownCount", &PlayerData::AdvertisementShownCount},
    {"CurrentlyRunningPrimaryOfferPack", &PlayerData::CurrentlyRunningPrimaryOfferPack},
    {"CurrentlyRunningSlotOneEvent", &PlayerData::CurrentlyRunningSlotOneEvent},
    {"AnalyticsStartLevelLogged", &PlayerData::AnalyticsStartLevelLogged},
    {"AnalyticsWinLevelLogged", &PlayerData::AnalyticsWinLevelLogged},
    {"AnalyticsLoseLevelLogged", &PlayerData::AnalyticsLoseLevelLogged},
    {"AnalyticsOutOfMovesLevelLogged", &PlayerData::AnalyticsOutOfMovesLevelLogged},
    {"AnalyticsLevelDifficutlyReducedLogged", &PlayerData::AnalyticsLevelDifficutlyReducedLogged},
    {"CountryCode", &PlayerData::CountryCode},
};

// A negative value in these fields is raised to 0 on loading. Numbers that are not listed, such as
// `ID`, keep their sign.
constexpr int PlayerData::*kNeverNegative[]{
    &PlayerData::Coins,
    &PlayerData::Hearts,
    &PlayerData::Stars,
    &PlayerData::B_Rocket,
    &PlayerData::B_Bomb,
    &PlayerData::B_PinWheel,
    &PlayerData::B_Hammer,
    &PlayerData::B_Torpedo,
    &PlayerData::B_Pot,
    &PlayerData::B_Random,
    &PlayerData::SessionCounter,
    &PlayerData::ConversationIndex,
    &PlayerData::TotalStarsCompletedInArea,
    &PlayerData::TotalBoxesCollectedInArea,
    &PlayerData::DailyBonusConsecutiveDaysCount,
    &PlayerData::DailyBonusNormalPlayCount,
    &PlayerData::DailyBonusNormalBoxesRewared,
    &PlayerData::ConsecutiveLevelWinsCount,
};

// The argument serves only to choose the table by its type. These overloads must stand above the
// concept `Record`, which tests for them.
const auto& FieldsOf(const TodoDataModel&) { return kTodoFields; }
const auto& FieldsOf(const DecorOptionsDataModel&) { return kDecorFields; }
const auto& FieldsOf(const PlayerData&) { return kPlayerFields; }

template <class T>
concept Record = requires(T value) {
    FieldsOf(value);
};

// A string has a `value_type` too, but `char` has no table, so strings fall through to the plain
// branch. For a type without `value_type`, such as `int`, the concept is simply false.
template <class T>
concept RecordList = Record<typename T::value_type>;

template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json json = Json::object();
        for (const auto& field : FieldsOf(value)) {
            // The visit recovers the member's real type, and the call then picks the branch for
            // it: a number, a text, or a list whose records are walked in turn.
            std::visit([&](auto member) { json[field.key] = ToJson(value.*member); }, field.member);
        }
        return json;
    } else if constexpr (RecordList<T>) {
        // Made an array explicitly, because a default JSON value is null and an empty list would
        // be written as that.
        Json json = Json::array();
        for (const auto& element : value) json.push_back(ToJson(element));
        return json;
    } else {
        // The library converts the value, and an enum becomes its number, which is the form that
        // `FromJson` reads.
        return value;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        // Without this check, content that is valid JSON but no object would go on to the lookups
        // by key.
        if (!json.is_object()) Data(json).Expected("a record");
        for (const auto& field : FieldsOf(value)) {
            // A missing key leaves the member as the caller filled it, so a save without a newer
            // field still loads. Keys that no table names are never looked at.
            if (!json.contains(field.key)) continue;
            std::visit([&](auto member) { FromJson(json[field.key], value.*member); }, field.member);
        }
    } else if constexpr (RecordList<T>) {
        // The stored list replaces the one in the record and is not added to it. An element starts
        // with its type's own defaults, which stay for the keys it lacks.
        value.clear();
        for (std::size_t i = 0; i < Data(json).Size(); ++i) FromJson(json[i], value.emplace_back());
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        using Limits = std::numeric_limits<int>;
        // Read as a double and clamped first, since converting a number that does not fit into an
        // `int` is undefined. 3000000000 becomes 2147483647, and 12.7 becomes 12.
        value = static_cast<T>(static_cast<int>(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max())));
    } else {
        // A value of the wrong type throws here. The exception leaves `DecodeRecord`, and
        // `LoadPlayerData` then treats the whole content as unreadable.
        json.get_to(value);
    }
}

template <class E>
void DropUnknown(E& value) {
    // Any number can be cast to the enum while reading, so a value without a name is one that this
    // build does not know.
    if (engine::NameOf(value).empty()) value = E::NONE;
}

// Builds the list from the known areas and not from the stored entries. An area missing from the
// save gets an empty entry, an unknown one disappears, and of two entries for one area the first
// is used.
std::vector<DecorOptionsDataModel> OnePerArea(const std::vector<DecorOptionsDataModel>& stored) {
    std::vector<DecorOptionsDataModel> areas = UndecoratedAreas();
    for (auto& [area, choices] : areas) {
        const auto entry = std::ranges::find(stored, area, &DecorOptionsDataModel::AreaID);
        if (entry != stored.end()) choices = entry->DecorOptionStatus;
        // Cuts or fills the text to one digit for each task, then clears digits that are no
        // option. With five tasks to an area, "1923" becomes "19230" and then "10230".
        choices.resize(Tasks::kIdsPerArea, '0');
        std::ranges::replace_if(
            choices, [](char digit) { return digit < '0' || digit > '3'; }, '0');
    }
    return areas;
}

void BringIntoRange(PlayerData& record) {
    // Runs after the whole record is read, so defaults and stored values pass the same checks.
    for (const auto count : kNeverNegative) record.*count = std::max(record.*count, 0);
    record.MatchLevelNum = std::max(record.MatchLevelNum, 1);
    record.CurrentAreaID = std::clamp(record.CurrentAreaID, AREAS::LIVING_ROOM, LastArea());
    DropUnknown(record.CurrentlyRunningPrimaryOfferPack);
    DropUnknown(record.CurrentlyRunningSlotOneEvent);
    // Unknown tasks first become `NONE`, so that the one removal below takes them out along with
    // any that were stored as `NONE`.
    for (TodoDataModel& todo : record.TodoList) DropUnknown(todo.TaskID);
    std::erase_if(record.TodoList, [](const TodoDataModel& todo) { return todo.TaskID == Tasks::TaskID::NONE; });
    record.DecorOptionSelectedList = OnePerArea(record.DecorOptionSelectedList);
}

}  // namespace

std::vector<DecorOptionsDataModel> UndecoratedAreas() {
    std::vector<DecorOptionsDataModel> areas;
    for (const AREAS area : engine::ValuesOf<AREAS>()) {
        // The choices are left at their default here. `OnePerArea` brings them to full length when
        // a save is loaded.
        if (area != AREAS::NONE) areas.push_back({area});
    }
    return areas;
}

std::string EncodeRecord(const PlayerData& record) {
    // The output is compact, without line breaks. With `replace`, bytes that are not valid UTF-8,
    // say in a name, turn into replacement characters, where the default handler would throw and
    // the save would fail.
    const std::string json = ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    return IS_DATA_ENCRYPTION_ACTIVE ? EncryptString(json) : json;
}

// `record` brings the defaults and is taken by value, so a throw halfway through leaves the
// caller's record untouched.
PlayerData DecodeRecord(std::string_view content, PlayerData record) {
    FromJson(*engine::ParseJson(IS_DATA_ENCRYPTION_ACTIVE ? DecryptString(content) : std::string(content)), record);
    BringIntoRange(record);
    return record;
}

}  // namespace Corvella::Scripts
