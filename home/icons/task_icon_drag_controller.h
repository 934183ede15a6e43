#pragma once

#include "core/prelude.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace Corvella::Scripts {

class TaskIconUiManager;

/// The copy of a task's icon that the player drags from the panel onto the target area.
class TaskIconDragController : public HitArea, public DragHandler, public TriggerHandler {
public:
    static void Describe(Type<TaskIconDragController>& type);

    void ReturnToStart();

    void OnCreate() override;
    void OnEnable() override { ReturnToStart(); }
    bool AcceptsDrag(Vec2 movement) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnTriggerEnter(Collider& other) override { NoteContact(other, true); }
    void OnTriggerStay(Collider& other) override { NoteContact(other, true); }
    void OnTriggerExit(Collider& other) override { NoteContact(other, false); }

    Ref<Object> ArrowHandAnimation;
    Ref<Image> TaskIconTutorialImage;
    Ref<Object> TargetOverlappingParticleObj;

private:
    void NoteContact(const Collider& other, bool touching);
    bool IsRoomFree(const Pointer& pointer) const;
    Routine ShowHandHint();
    void HideHandHint();

    Ref<TaskIconUiManager> TaskIconRef;
    Vec2 OriginalTodoIconPos{};
    Vec2 grip{};  ///< From the pointer to the copy, in the world.
    bool isOverlapping = false;
};

}  // namespace Corvella::Scripts
