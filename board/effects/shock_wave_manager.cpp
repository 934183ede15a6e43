#include "board/effects/shock_wave_manager.h"

#include "engine/data/type.h"
#include "engine/draw/camera.h"

namespace Corvella::Scripts {
namespace {

constexpr std::pair<ShockWaveSettings, Ripple::Wave> kPresets[]{
    {ShockWaveSettings::BOMB, {.speed = 5, .maxRadius = 0.15f, .amplitude = 0.08f, .width = 0.2f}},
    {ShockWaveSettings::BOMB_WAVE_IN, {.speed = 4, .maxRadius = 1, .amplitude = 0.1f, .width = 0.2f, .inward = true}},
    {ShockWaveSettings::DOUBLE_BOMB, {.speed = 5, .maxRadius = 0.5f, .amplitude = 0.1f, .width = 0.23f}},
    {ShockWaveSettings::NOMOVE_TOUCH,
     {.speed = 5, .maxRadius = 0.025f, .amplitude = 0.01f, .width = 0.15f, .inward = true}},
    {ShockWaveSettings::SPIN_DOUBLE, {.speed = 5, .maxRadius = 1, .amplitude = 0.1f, .width = 0.1f, .inward = true}},
    {ShockWaveSettings::HAMMER_BOOST, {.speed = 5, .maxRadius = 0.05f, .amplitude = 0.02f, .width = 0.2f}},
};

}  // namespace

void ShockWaveManager::SetShockWaveSettings(ShockWaveSettings kind) {
    for (const auto& [preset, wave] : kPresets) {
        if (preset == kind) wave_ = wave;
    }
}

void ShockWaveManager::ShowShockWave(ShockWaveSettings kind, Vec2 worldPosition) {
    SetShockWaveSettings(kind);
    wave_.screenPoint = Camera::Main->WorldToScreen(worldPosition);
    CameraRipple().Start(wave_);
}

Ripple& ShockWaveManager::CameraRipple() { return *Camera::Main->object().GetOrAdd<Ripple>(); }

}  // namespace Corvella::Scripts
