#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

class AnalyticsFile final : public Analytics {
public:
    explicit AnalyticsFile(Files& files) : files_(files) {}

    bool IsInitialized() const override { return true; }

    void SendProgression(std::string_view status, std::string_view name) override {
        Append({{"event", "progression"}, {"status", status}, {"name", name}});
    }

    void SendDesign(std::string_view name, const Fields& fields) override {
        nlohmann::ordered_json event{{"event", "design"}, {"name", name}};
        for (const auto& field : fields) {
            std::visit([&](const auto& value) { event["fields"][field.first] = value; }, field.second);
        }
        Append(event);
    }

private:
    void Append(const nlohmann::ordered_json& event) {
        try {
            files_.Append(kAnalyticsFile, event.dump() + '\n');
        } catch (const std::exception& failure) {
            Log::Warning("An analytics event was lost: {}", failure.what());
        }
    }

    Files& files_;
};

}  // namespace

std::unique_ptr<Analytics> MakeAnalyticsFile(Files& files) { return std::make_unique<AnalyticsFile>(files); }

}  // namespace platform
