/*
 * Keeps typed values in memory and mirrors them to one JSON file. Two maps carry the state:
 * values_ is what the game sees, and written_ is what the file is taken to hold. Setters and
 * deletions touch only the first and raise changed_; Write stores everything, then brings the
 * second level with it. Save and SaveLast both go through Write and differ in whether they respect
 * the wait after a failure.
 */
#include "platform/preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr char kFileName[] = "Preferences.json";

/// Values of other JSON types have no place in the preferences and are skipped.
template <class Value>
std::optional<Value> ValueOf(const nlohmann::json& json) {
    // Whole numbers and fractions stay apart across a save, because the library writes a float of
    // 3 as 3.0. Booleans, nulls, arrays and objects match no test and give nothing.
    if (json.is_number_integer()) return json.get<int>();
    if (json.is_number_float()) return json.get<float>();
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

template <class Value>
nlohmann::json JsonOf(const Value& value) {
    return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

std::string Text(const nlohmann::json& json) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw and stop
    // the whole file from being written.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Preferences::Preferences(Files& files, std::function<UtcTime()> clock) : files_(files), clock_(std::move(clock)) {
    std::optional<std::string> text;
    try {
        text = files_.ReadIfAny(kFileName);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("The preferences cannot be read, and are left as they are: {}", error.what()));
    }
    if (!text) return;
    try {
        Load(*text);
    } catch (const std::exception& error) {
        values_.clear();
        Log::Warning("Unreadable preferences were moved to {}: {}", files_.SetAside(kFileName), error.what());
    }
    // After a file was set aside both maps are empty, as if there had been none.
    written_ = values_;
}

void Preferences::Load(const std::string& text) {
    const auto document = nlohmann::json::parse(text);
    // Throws for a document that is not an object, so a file holding just [] is set aside like one
    // that does not parse.
    for (const auto& [key, json] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (auto value = ValueOf<Value>(json)) values_[key] = std::move(*value);
    }
}

// Clears changed_ and updates written_ only after the file was written, so a failure leaves every
// change pending.
void Preferences::Write() {
    if (!changed_) return;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = JsonOf(value);
    try {
        files_.Write(kFileName, Text(document));
    } catch (const std::exception& error) {
        if (retries_.Fail(clock_(), kFileName)) Log::Error("The preferences were not saved: {}", error.what());
        throw;
    }
    retries_.Succeed(kFileName);
    written_ = values_;
    changed_ = false;
}

bool Preferences::IsHolding() const { return held_ || files_.IsHeld(); }

void Preferences::Save() {
    if (IsHolding() || !changed_ || !retries_.IsDue(clock_())) return;
    try {
        Write();
    } catch (const std::exception&) {
        // Logged, and kept for the next attempt.
    }
}

std::optional<std::string> Preferences::SaveLast() {
    if (IsHolding() || !changed_) return std::nullopt;
    try {
        Write();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Example: the file holds a=1 and b=2, and the game now has a=5 and c=3. The result is a=1 and
// b=2, the values to go back to, and c=null, since the file lacks it.
std::string Preferences::WrittenValuesOfChanges() const {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        const auto written = written_.find(key);
        if (written == written_.end()) {
            document[key] = nullptr;
        } else if (written->second != value) {
            document[key] = JsonOf(written->second);
        }
    }
    for (const auto& [key, value] : written_) {
        if (!values_.contains(key)) document[key] = JsonOf(value);
    }
    return document.dump();
}

void Preferences::Restore(std::string_view writtenValues) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object
    // either.
    const auto document = nlohmann::json::parse(writtenValues, nullptr, false);
    if (!document.is_object()) return;
    for (const auto& [key, json] : document.get_ref<const nlohmann::json::object_t&>()) {
        const auto value = ValueOf<Value>(json);
        if (value) {
            Set(key, *value);
            // Updated along with values_, so that a key taken back no longer counts as changed.
            written_[key] = *value;
        } else {
            DeleteKey(key);
            written_.erase(key);
        }
    }
    // The file still holds what was taken back.
    changed_ |= !document.empty();
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    // The value is copied in only if the key is new; otherwise the old one stays for the
    // comparison below, and setting an equal value causes no write.
    const auto [entry, added] = values_.try_emplace(key, value);
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

}  // namespace platform
