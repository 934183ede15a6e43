#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

class Files;

/// Small values by key, kept in one file of the data folder. A key of another type reads as absent.
class Preferences {
public:
    /// Loads the file. One that cannot be understood is set aside.
    explicit Preferences(Files& files);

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
    /// While held, `Save` leaves the changes in memory, so that changes made together reach the file together.
    void SetHeld(bool held) { held_ = held; }

    /// Writes the file if anything has changed. Throws when it cannot, and keeps the changes for the next write.
    void Write();
    /// The same, cheap enough for every frame, and nothing while held. The first of a run of failures is logged, and
    /// every call tries again.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, const T& fallback) const;

    Files& files_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool held_ = false;
    bool isFailing_ = false;
};

}  // namespace platform
