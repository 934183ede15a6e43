#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {

/// A value shown as a filled bar with an optional handle, which the player can drag when it is interactable.
class Slider : public HitArea, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value_; }
    void SetValue(float value);

    void OnCreate() override { Show(); }
    bool AcceptsDrag(Vec2) const override { return interactable; }
    void OnDrag(const Pointer& pointer) override;

    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Ref<Image> fill;
    Ref<Object> handle;  ///< A child.
    Action onValueChanged;

private:
    void Show();

    float value_ = 0;
};

}  // namespace engine
