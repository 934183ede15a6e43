#pragma once

#include "core/prelude.h"
#include "engine/draw/ripple.h"

namespace Corvella::Scripts {

enum class ShockWaveSettings { NONE, BOMB, BOMB_WAVE_IN, DOUBLE_BOMB, NOMOVE_TOUCH, SPIN_DOUBLE, HAMMER_BOOST };

/// Ripples the main camera's picture.
class ShockWaveManager : public Component {
public:
    static inline Ref<ShockWaveManager> Instance;

    void OnCreate() override { Instance = this; }

    /// `NONE` keeps the last preset.
    void SetShockWaveSettings(ShockWaveSettings kind);
    void ShowShockWave(ShockWaveSettings kind, Vec2 worldPosition);
    void PauseShockWaves() { CameraRipple().SetPaused(true); }
    void UnPauseShockWaves() { CameraRipple().SetPaused(false); }
    void DestoryAll() { CameraRipple().RemoveAll(); }

private:
    static Ripple& CameraRipple();

    Ripple::Wave wave_{.speed = 5, .maxRadius = 0.24f, .amplitude = 0.115f, .width = 0.2f};
};

}  // namespace Corvella::Scripts
