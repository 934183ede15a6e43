#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera that was enabled last. The screen shows its view.
    static inline Ref<Camera> Main;
    /// What the screen shows of the world, also in a scene without a camera.
    static Rect MainView();

    /// Half the height of the view.
    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size);
    Rect View() const;

    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    void OnCreate() override { OnEnable(); }
    void OnEnable() override;

private:
    static constexpr float kDefaultSize = 3.6f;

    float size_ = kDefaultSize;
};

}  // namespace engine
