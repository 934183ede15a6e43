#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/backoff.h"

namespace platform {

class Files;

/// Small values by key, kept in one file of the data folder. A key of another type reads as absent.
class Preferences {
public:
    /// Loads the file. One that was read and cannot be understood is set aside; one that cannot be read is left alone
    /// and throws, since the game would otherwise write over all that it holds.
    explicit Preferences(
        Files& files, std::function<UtcTime()> clock = [] {
            return std::chrono::round<std::chrono::microseconds>(std::chrono::system_clock::now());
        });

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Whether some change is not yet in the file.
    bool HasChanges() const { return changed_; }
    /// While held, `Save` leaves the changes in memory, so that changes made together reach the file together. So it
    /// does while the folder is held.
    void SetHeld(bool held) { held_ = held; }

    /// Writes the file if anything has changed. Throws when it cannot, and keeps the changes for the next write. The
    /// first of a run of failures is logged.
    void Write();
    /// The same, cheap enough for every frame: nothing while held, and for a second after a failure the disk is left
    /// alone.
    void Save();
    /// The last attempt before the game may end, as it closes or is sent away: it does not wait out the second.
    /// Returns why the changes could not be written, or nothing when they are in the file.
    std::optional<std::string> SaveLast();
    /// The wait after a failed write. The save's writes share it, since they go with those of the preferences: the
    /// two files are tried again together, and a run of failures is reported once.
    Backoff& Retries() { return retries_; }

    /// The values that the file holds for the keys changed since it was written, as a JSON object in which a key that
    /// the file lacks is null. `Restore` takes such an object and gives the keys those values again, taking back the
    /// changes that the file holds too: until it is written again, these are the values that a later change replaces.
    /// It takes any other text for an empty object.
    std::string WrittenValuesOfChanges() const;
    void Restore(std::string_view writtenValues);

private:
    using Value = std::variant<int, float, std::string>;

    bool IsHolding() const;
    void Load(const std::string& text);
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, const T& fallback) const;

    Files& files_;
    std::function<UtcTime()> clock_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> written_;  ///< What the file holds, less the changes taken back.
    bool changed_ = false;
    bool held_ = false;
    Backoff retries_;
};

}  // namespace platform
