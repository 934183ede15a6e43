/*
 * Finds the two keys around a time and blends their values with the ease of the later one. Eased
 * shapes the fraction between them, and tweens use it for their progress too. Read keeps keys in
 * time order, which the binary search in EvaluatePair relies on.
 */
#include "engine/motion/curve.h"

#include "engine/data/type.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The easing in of each family, in the order of `Ease`. Out and in-out are its mirror images.
constexpr float (*kEaseIn[])(float){
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // Both ends are exact for each ease, so Step gives 1 only from t = 1 on.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::Step) return 0;
    if (ease == Ease::SmoothStep) return SmoothStep(t);

    // Each family takes three places in Ease: in, out, in-out. OutCubic has index 7, so family 2
    // and case 1; t = 0.5 gives 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kEaseIn[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Vec2 Curve::EvaluatePair(float time) const {
    if (keys_.empty()) return {};
    // The first key strictly later than the time. Of keys at one time the last wins, and the
    // divisor below stays above zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys_.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Read(const Data& data, Curve& curve) {
    curve.keys_.clear();
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const Data entry = data[i];
        Curve::Key key{.time = entry[0].AsFloat()};
        if (entry[1].IsNumber() || entry[1].IsList()) {
            Read(entry[1], key.value);
        } else {
            // With Step the earlier value holds until this key's time, unless the entry names
            // another ease.
            key.value = Vec2(entry[1].AsBool());
            key.ease = Ease::Step;
        }
        if (entry.Size() > 2) Read(entry[2], key.ease);
        if (i > 0 && key.time < curve.EndTime()) data.Expected("keys in the order of their times");
        curve.keys_.push_back(key);
    }
}

}  // namespace engine
