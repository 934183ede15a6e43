#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Measures the frame rate over the first seconds on a device, and saves the average.
class LowEndDeviceChecker : public Component {
public:
    void OnStart() override;

private:
    Routine Measure();
};

}  // namespace Corvella::Scripts
