/*
 * Copies slider values into the shared ripple manager and plays the result, while each update
 * mirrors the sliders in their labels. The manager's instance and camera must exist before `Try`
 * runs.
 */
#include "board/effects/shock_wave_panel.h"

#include "board/effects/shock_wave_manager.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void ShockWavePanel::Describe(Type<ShockWavePanel>& type) {
    using Self = ShockWavePanel;
    type.Field("MaxRadiusSlider", &Self::MaxRadiusSlider)
        .Field("SpeedSlider", &Self::SpeedSlider)
        .Field("AmplitudeSlider", &Self::AmplitudeSlider)
        .Field("WaveSizeSlider", &Self::WaveSizeSlider)
        .Field("MaxRadiusText", &Self::MaxRadiusText)
        .Field("SpeedText", &Self::SpeedText)
        .Field("AmplitudeText", &Self::AmplitudeText)
        .Field("WaveSizeText", &Self::WaveSizeText)
        .Field("ReverseShockWave", &Self::ReverseShockWave)
        .Operation("Try", &Self::Try);
}

void ShockWavePanel::OnUpdate() {
    // The label rounds to three decimals, but `Try` passes on the full value.
    const auto show = [](Text& text, const Slider& slider) { text.SetText(fmt::format("{:.3f}", slider.Value())); };
    show(*MaxRadiusText, *MaxRadiusSlider);
    show(*SpeedText, *SpeedSlider);
    show(*AmplitudeText, *AmplitudeSlider);
    show(*WaveSizeText, *WaveSizeSlider);
}

void ShockWavePanel::Try() {
    ShockWaveManager& manager = *ShockWaveManager::Instance;
    // The order must follow the fields of `ShockWave`; four are floats, so a swap would still
    // compile.
    manager.wave = {MaxRadiusSlider->Value(), SpeedSlider->Value(), AmplitudeSlider->Value(), WaveSizeSlider->Value(),
                    ReverseShockWave->IsOn()};
    // `NONE` has no preset row, so the values just written survive.
    manager.ShowShockWave(ShockWaveSettings::NONE, manager.thisCamera->object().Position());
}

}  // namespace Corvella::Scripts
