#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// For development: sliders with which to try out ripples before they become presets.
class ShockWavePanel : public Component {
public:
    static void Describe(Type<ShockWavePanel>& type);

    void OnUpdate() override;
    /// Ripples the middle of the screen as the controls say.
    void Try();

    Ref<Slider> MaxRadiusSlider, SpeedSlider, AmplitudeSlider, WaveSizeSlider;
    Ref<Text> MaxRadiusText, SpeedText, AmplitudeText, WaveSizeText;
    Ref<Toggle> ReverseShockWave;
};

}  // namespace Corvella::Scripts
