/*
 * Keeps a value within its limits and shows it as a fill and a handle position. Drags and code
 * both go through SetValue, which updates the picture before it tells the listener.
 */
#include "engine/ui/slider.h"

#include "engine/data/type.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Extends<HitArea>()
        .Field("value", &Slider::value_)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("interactable", &Slider::interactable)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
    // With minValue above maxValue this gives minValue, where std::clamp would be undefined.
    value = std::max(minValue, std::min(value, maxValue));
    if (value == value_) return;
    value_ = value;
    Show();
    onValueChanged(double{value});
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect bar = object().WorldRect();
    // The pointer may be beyond the bar's ends; SetValue limits the result.
    SetValue(Lerp(minValue, maxValue, (pointer.WorldPosition().x - bar.min.x) / bar.Size().x));
}

void Slider::Show() {
    // From 10 to 20, a value of 15 gives 0.5. An empty range gives 0 instead of dividing by zero.
    const float fraction = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->SetLocalX(object().LocalRect().PointAt({fraction, 0}).x);
}

}  // namespace engine
