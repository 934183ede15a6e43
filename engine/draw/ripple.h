#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

namespace engine {

/// On a camera: rings that bend its picture like waves on water. Lengths are fractions of the screen's width.
class Ripple : public Component {
public:
    struct Wave {
        Vec2 screenPoint{};
        float speed = 5;
        float maxRadius = 0.25f;
        float amplitude = 0.1f;
        float width = 0.2f;
        bool inward = false;
    };

    static void Describe(Type<Ripple>& type);

    void Start(const Wave& wave) { waves_.push_back({wave}); }
    void SetPaused(bool paused) { paused_ = paused; }
    void RemoveAll() { waves_.clear(); }

    bool IsRippling() const { return !waves_.empty(); }
    /// How far the picture is pushed at a point, both as fractions of the screen.
    Vec2 Displacement(Vec2 viewportPoint) const;

    void OnUpdate() override;

    SortingLayer lastLayer;  ///< What lies in front of this layer keeps still.

private:
    struct RunningWave : Wave {
        float progress = 0;
    };

    std::vector<RunningWave> waves_;
    bool paused_ = false;
};

}  // namespace engine
