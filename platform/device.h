#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

/// The enumerator's name, such as "French".
std::string_view NameOf(SystemLanguage language);

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// What a host tells the game in place of the machine's own facts. An empty member leaves that fact alone.
struct DeviceOverrides {
    std::string language;  ///< A code or a locale: "fr", "pt_BR", "zh-TW".
    std::string region;    ///< "FR".
    std::function<UtcTime()> clock;
};

/// Facts about the machine and the application.
class Device {
public:
    explicit Device(DeviceOverrides overrides = {});

    SystemLanguage Language() const { return language_; }
    /// Two capital letters, or nothing when the locale names no region.
    const std::string& Region() const { return region_; }
    std::string AppVersion() const;
    /// Whether any network interface is up, the loopback included: only a request can tell more.
    bool InternetReachable() const;
    UtcTime UtcNow() const;
    /// Local time minus UTC. Zero under an overridden clock, so that such runs repeat in every time zone.
    std::chrono::seconds LocalOffset() const;

private:
    SystemLanguage language_;
    std::string region_;
    std::function<UtcTime()> clock_;
};

}  // namespace platform
