/*
 * Writes analytics events to one file as lines of JSON and starts a new file when the limit would
 * be passed. Both Send methods build an object and give it to Append, which keeps a running size
 * so that the file is not read again for each event. Failures of the file calls end there as a
 * warning.
 */
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

class AnalyticsFile final : public Analytics {
public:
    AnalyticsFile(Files& files, std::size_t maxBytes) : files_(files), maxBytes_(maxBytes) {}

    bool IsInitialized() const override { return true; }

    void SendProgression(std::string_view status, std::string_view name) override {
        Append({{"event", "progression"}, {"status", status}, {"name", name}});
    }

    void SendDesign(std::string_view name, const Fields& fields) override {
        // The ordered type keeps the keys as inserted, so each line begins with the event's kind
        // and name.
        nlohmann::ordered_json event{{"event", "design"}, {"name", name}};
        for (const auto& field : fields) {
            std::visit([&](const auto& value) { event["fields"][field.first] = value; }, field.second);
        }
        Append(event);
    }

private:
    void Append(const nlohmann::ordered_json& event) {
        const std::string line = event.dump() + '\n';
        try {
            // With a limit of 100 and 90 bytes in the file, a line of 10 still fits and one of 11
            // starts a new file. A line longer than the limit is still written, at the start of a
            // new file.
            if (SizeSoFar() + line.size() > maxBytes_) StartAfresh();
            files_.Append(kAnalyticsFile, line);
            *size_ += line.size();
        } catch (const std::exception& failure) {
            size_.reset();  // A failing append may have left part of the line.
            Log::Warning("An analytics event was lost: {}", failure.what());
        }
    }

    std::size_t SizeSoFar() {
        if (!size_) size_ = files_.Exists(kAnalyticsFile) ? files_.Read(kAnalyticsFile).size() : 0;
        return *size_;
    }

    void StartAfresh() {
        if (files_.Exists(kAnalyticsFile)) files_.Rename(kAnalyticsFile, std::string(kAnalyticsFile) + ".old");
        // Skipped when the rename throws, so the count is not zeroed while the old file is still
        // in place.
        size_ = 0;
    }

    Files& files_;
    std::size_t maxBytes_;
    std::optional<std::size_t> size_;  ///< Unknown until the first event.
};

}  // namespace

std::unique_ptr<Analytics> MakeAnalyticsFile(Files& files, std::size_t maxBytes) {
    return std::make_unique<AnalyticsFile>(files, maxBytes);
}

}  // namespace platform
