#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Data;

// clang-format off
enum class Ease {
    Linear, Step, SmoothStep,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far a motion has come at a fraction `t` of its time.
float Eased(Ease ease, float t);

/// A value over time, written as a list of `[time, value]` or `[time, value, "Ease"]`. The ease leads up to its key.
/// A value is a number, a pair or true or false. Outside its keys the curve is flat.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec2 value{};
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const { return EvaluatePair(time).x; }
    Vec2 EvaluatePair(float time) const;
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    friend void Read(const Data& data, Curve& curve);

private:
    std::vector<Key> keys_;
};

}  // namespace engine
