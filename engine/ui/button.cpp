/*
 * Turns pointer events into the press animation and the actions of buttons and toggles. A tap
 * arrives at OnPointerClick, which checks interactable and then calls the virtual Click, so a
 * toggle flips on the same path. Code that calls Click or SetOn itself skips that check.
 */
#include "engine/ui/button.h"

#include "engine/data/type.h"
#include "engine/motion/animation.h"

namespace engine {

void HitArea::Describe(Type<HitArea>& type) { type.Extends<Drawable>().Field("margin", &HitArea::margin); }

bool HitArea::Catches(Vec2 point, const Appearance& appearance) const {
    return appearance.rect.Grown(margin).Contains(point);
}

void Button::Describe(Type<Button>& type) {
    type.Extends<HitArea>()
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("pressedScale", &Button::pressedScale);
}

void Button::Click() {
    onClick();
    OnClick();
}

void Button::Enclose(Appearance& appearance) const {
    constexpr float kDimmed = 0.6f;
    if (!interactable) appearance.alpha *= kDimmed;
}

void Button::OnDisable() { object().jolt.scale = {1, 1}; }

void Button::OnPointerDown(const Pointer&) {
    if (interactable) Animate().Swell(pressedScale, 0.07f);
}

// Doesn't ask for interactable, so a button that was switched off during the press still grows
// back.
void Button::OnPointerUp(const Pointer&) { Animate().Swell(1, 0.22f).With(Ease::OutBack); }

void Button::OnPointerClick(const Pointer&) {
    if (interactable) Click();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Button>()
        .Field("isOn", &Toggle::isOn_)
        .Field("mark", &Toggle::mark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // A listener that sets the value it was just told ends here, so it can't start a loop.
    if (isOn_ == on) return;
    isOn_ = on;
    ShowMark();
    onValueChanged(on);
    OnValueChanged(on);
}

void Toggle::Click() {
    // Flips before the click listeners run, so they read the new state.
    SetOn(!isOn_);
    Button::Click();
}

void Toggle::ShowMark() {
    if (mark) mark->SetActive(isOn_);
}

}  // namespace engine
