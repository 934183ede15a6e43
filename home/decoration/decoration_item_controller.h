#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"
#include "engine/draw/sprite.h"
#include "home/cameras/map_camera_auto_pan.h"

namespace Corvella::Scripts {

/// A decorable object of an area. Its children are its options, of which it shows the saved or previewed one.
class DecorationItemController : public Component {
public:
    static void Describe(Type<DecorationItemController>& type);

    void ShowShine();

    void OnStart() override;

    AREAS MyArea = AREAS::NONE;
    Tasks::TaskID MyTaskDecorID = Tasks::TaskID::NONE;
    std::vector<Sprite> DecorOptions;
    CAMERA_PAN_DIRECTION CameraPanDirection = CAMERA_PAN_DIRECTION::NONE;
    bool isMovementAfterSelection = true;
    float ScrollSpeed = 0.3f;

private:
    void SetMyDecorationStatus();
    /// Returns the option's object; nothing changes when there is none.
    Ref<Object> ShowDecoration(int option);
    void Preview(int option);
    Routine ShowDecorConfrimationAnimation();

    int CurrentlyEnabledOptionID = 1;
};

/// Which parts of the picture beside it are solid, coarsely, so that a touch can find it without its pixels.
class TouchMask : public Component {
public:
    static void Describe(Type<TouchMask>& type);

    /// The object of the front-most active picture that is solid at a point of the world.
    static Ref<Object> FrontMostAt(const Object& root, Vec2 point);

    /// From the top; '#' is solid.
    std::vector<std::string> rows;

private:
    bool Covers(Vec2 point) const;
};

}  // namespace Corvella::Scripts
