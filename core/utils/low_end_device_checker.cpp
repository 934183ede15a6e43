/*
 * Samples the frame rate once for a player record, then saves the average and logs it. The saved
 * value itself marks the job as done, so later starts skip the measurement.
 */
#include "core/utils/low_end_device_checker.h"

#include "core/save/player_progress_data.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/base/time.h"

namespace Corvella::Scripts {

void LowEndDeviceChecker::OnStart() {
    if (Record().LowEndDevice_AvgFPS() == PlayerData::kUnmeasuredFps) StartRoutine(Measure());
}

Routine LowEndDeviceChecker::Measure() {
    constexpr int kSamples = 15;
    constexpr float kInterval = 0.3f, kShortestFrame = 0.001f;
    float sum = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        co_await Seconds(kInterval);
        // Each sample is the rate of a single frame: 0.02 seconds gives 50. The floor prevents a
        // division by zero and caps a sample at 1000.
        sum += 1 / std::max(Time::UnscaledDelta(), kShortestFrame);
    }
    co_await Seconds(kInterval);
    const int average = static_cast<int>(sum / kSamples);
    // Saved only after all the waits, about 4.8 seconds in total, so a run that ends sooner
    // measures again next time.
    Record().SetLowEndDevice_AvgFPS(average);
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("FPS_AVERAGE {}", average));
}

}  // namespace Corvella::Scripts
