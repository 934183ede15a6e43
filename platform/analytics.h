#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Files;

/// Takes reports of what happens in the game. Sending never fails the caller.
class Analytics {
public:
    using Fields = std::map<std::string, std::variant<int, std::string>>;

    virtual ~Analytics() = default;
    virtual bool IsInitialized() const = 0;
    virtual void SendProgression(std::string_view status, std::string_view name) = 0;
    virtual void SendDesign(std::string_view name, const Fields& fields) = 0;
};

inline constexpr char kAnalyticsFile[] = "analytics.jsonl";

/// Appends each event to a file of the data folder as one line of JSON. Nothing leaves the machine. A file that would
/// grow past `maxBytes` moves to `kAnalyticsFile` + ".old", replacing the one there, and a new one is started.
std::unique_ptr<Analytics> MakeAnalyticsFile(Files& files, std::size_t maxBytes = 1 << 20);

}  // namespace platform
