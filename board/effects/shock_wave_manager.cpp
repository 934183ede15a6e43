/*
 * Turns a preset and a world position into a ripple on the camera. The preset is copied into
 * `wave`, which keeps its values between calls, so a caller may also fill `wave` by hand before
 * showing it.
 */
#include "board/effects/shock_wave_manager.h"

#include "engine/data/type.h"
#include "engine/draw/camera.h"

namespace Corvella::Scripts {
namespace {

// Values follow the field order of `ShockWave`: BOMB has radius 0.15, speed 5, amplitude 0.08,
// ring width 0.2 and runs outward.
constexpr std::pair<ShockWaveSettings, ShockWave> kPresets[]{
    {ShockWaveSettings::BOMB, {0.15f, 5, 0.08f, 0.2f, false}},
    {ShockWaveSettings::BOMB_WAVE_IN, {1, 4, 0.1f, 0.2f, true}},
    {ShockWaveSettings::DOUBLE_BOMB, {0.5f, 5, 0.1f, 0.23f, false}},
    {ShockWaveSettings::NOMOVE_TOUCH, {0.025f, 5, 0.01f, 0.15f, true}},
    {ShockWaveSettings::SPIN_DOUBLE, {1, 5, 0.1f, 0.1f, true}},
    {ShockWaveSettings::HAMMER_BOOST, {0.05f, 5, 0.02f, 0.2f, false}},
};

}  // namespace

void ShockWaveManager::Describe(Type<ShockWaveManager>& type) {
    type.Field("thisCamera", &ShockWaveManager::thisCamera);
}

void ShockWaveManager::SetShockWaveSettings(ShockWaveSettings kind) {
    for (const auto& [name, preset] : kPresets) {
        if (name == kind) wave = preset;
    }
}

void ShockWaveManager::ShowShockWave(ShockWaveSettings kind, Vec2 worldPosition) {
    SetShockWaveSettings(kind);
    CameraRipple().Start({.screenPoint = thisCamera->WorldToScreen(worldPosition),
                          .speed = wave.Speed,
                          .maxRadius = wave.MaxRadius,
                          .amplitude = wave.Amp,
                          .width = wave.WS,
                          .inward = wave.RevSW});
}

// The component is added on first use, so even pausing can create it. `thisCamera` must be set.
Ripple& ShockWaveManager::CameraRipple() const { return *thisCamera->object().GetOrAdd<Ripple>(); }

}  // namespace Corvella::Scripts
