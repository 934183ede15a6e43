#pragma once

#include "core/prelude.h"
#include "engine/draw/ripple.h"

namespace Corvella::Scripts {

enum class ShockWaveSettings { NONE, BOMB, BOMB_WAVE_IN, DOUBLE_BOMB, NOMOVE_TOUCH, SPIN_DOUBLE, HAMMER_BOOST };

/// The shape of a ripple. Lengths are fractions of the screen.
struct ShockWave {
    float MaxRadius = 0.24f;
    float Speed = 5;
    float Amp = 0.115f;
    float WS = 0.2f;     ///< The width of the ring.
    bool RevSW = false;  ///< It runs inward.
};

/// Ripples a camera's picture.
class ShockWaveManager : public Component {
public:
    static void Describe(Type<ShockWaveManager>& type);

    static inline Ref<ShockWaveManager> Instance;

    void OnCreate() override { Instance = this; }

    /// `NONE` keeps the last preset.
    void SetShockWaveSettings(ShockWaveSettings kind);
    void ShowShockWave(ShockWaveSettings kind, Vec2 worldPosition);
    void PauseShockWaves() { CameraRipple().SetPaused(true); }
    void UnPauseShockWaves() { CameraRipple().SetPaused(false); }
    void DestoryAll() { CameraRipple().RemoveAll(); }

    ShockWave wave;
    Ref<Camera> thisCamera;

private:
    Ripple& CameraRipple() const;
};

}  // namespace Corvella::Scripts
