#pragma once

#include <cstdint>

#include "engine/base/subsystem.h"

namespace engine {

/// Game time, in seconds. It moves once a frame.
class Time : public Subsystem<Time> {
public:
    static constexpr float kFixedStep = 0.02f;

    static double Now() { return Get().now_; }
    static float Delta() { return Get().delta_; }
    static float UnscaledDelta() { return Get().unscaledDelta_; }
    static std::uint64_t Frame() { return Get().frame_; }
    static float Scale() { return Get().scale_; }
    static void SetScale(float scale) { Get().scale_ = scale; }
    static int TargetFrameRate() { return Get().targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate_ = rate; }

    /// Whether a moment has come, allowing for the rounding of summed frame times.
    static bool HasReached(double moment) { return Now() >= moment - 1e-5; }

    /// Begins a frame. A frozen one has a length, but game time stands still in it.
    void Advance(double seconds, bool frozen);
    /// Takes one fixed step out of the time that has passed, if there is enough.
    bool TakeFixedStep();

private:
    double now_ = 0;
    double fixedNow_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
    int targetFrameRate_ = 30;
};

}  // namespace engine
