#include "platform/preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr char kFileName[] = "Preferences.json";

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
    if (!files_.Exists(kFileName)) return;
    try {
        Load();
    } catch (const std::exception& error) {
        values_.clear();
        Log::Warning("Unreadable preferences were moved to {}: {}", files_.SetAside(kFileName), error.what());
    }
}

void Preferences::Load() {
    const auto document = nlohmann::json::parse(files_.Read(kFileName));
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

void Preferences::Write() {
    if (!changed_) return;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) std::visit([&](const auto& held) { document[key] = held; }, value);
    files_.Write(kFileName, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    changed_ = false;
}

void Preferences::Save() {
    if (held_) return;
    try {
        Write();
        isFailing_ = false;
    } catch (const std::exception& error) {
        // A full disk would otherwise fill the log at every frame.
        if (!std::exchange(isFailing_, true)) Log::Error("The preferences were not saved: {}", error.what());
    }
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
