/*
 * Moves game time on by a capped and scaled frame length, and lets fixed steps follow behind it,
 * one for each call that finds enough time passed.
 */
#include "engine/base/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double seconds, bool frozen) {
    // A frame of 2 seconds counts as a third of one, so at scale 1 it adds at most about 17 fixed
    // steps of 0.02.
    constexpr double kLongestFrame = 1.0 / 3;
    const double length = std::min(seconds, kLongestFrame);
    const double scaled = frozen ? 0 : length * scale_;
    unscaledDelta_ = static_cast<float>(length);
    delta_ = static_cast<float>(scaled);
    now_ += scaled;
    ++frame_;
}

bool Time::TakeFixedStep() {
    if (!HasReached(fixedNow_ + kFixedStep)) return false;
    fixedNow_ += kFixedStep;
    return true;
}

}  // namespace engine
