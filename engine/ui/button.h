#pragma once

#include "engine/base/event.h"
#include "engine/data/action.h"
#include "engine/draw/drawable.h"
#include "engine/input/pointer.h"

namespace engine {

/// Stops the pointer in its object's rectangle, and shows nothing.
class HitArea : public Drawable {
public:
    static void Describe(Type<HitArea>& type);
    bool Catches(Vec2 point, const Appearance& appearance) const override;

    Vec2 margin{};  ///< Reaches this much beyond the rectangle.
};

/// Sinks while it is pressed and acts when it is released.
class Button : public HitArea, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    /// Does what a tap does, interactable or not.
    virtual void Click();

    void Enclose(Appearance& appearance) const override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    Action onClick;
    Event<> OnClick;  ///< Listeners added by code; they come after `onClick`.
    bool interactable = true;
    float pressedScale = 0.93f;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn_; }
    void SetOn(bool on);

    void Click() override;
    void OnCreate() override { ShowMark(); }

    Ref<Object> mark;  ///< Active while it is on.
    Action onValueChanged;
    Event<bool> OnValueChanged;

private:
    void ShowMark();

    bool isOn_ = false;
};

}  // namespace engine
