/*
 * Lets the player drag the copy of a task's icon from the panel to the target area, and plays a
 * looping hand hint until a first drop has been accepted. Trigger contacts keep isOverlapping up
 * to date, OnDrag shows it through the target's particles, and OnEndDrag reads it to choose
 * between a return and a drop. An accepted drop goes on to the TaskIconUiManager above this
 * object, which checks the stars and may send the copy back.
 */
#include "home/icons/task_icon_drag_controller.h"

#include "core/preferences.h"
#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/map/map_manager.h"

namespace Corvella::Scripts {

void TaskIconDragController::Describe(Type<TaskIconDragController>& type) {
    type.Extends<HitArea>()
        .Field("ArrowHandAnimation", &TaskIconDragController::ArrowHandAnimation)
        .Field("TaskIconTutorialImage", &TaskIconDragController::TaskIconTutorialImage)
        .Field("TargetOverlappingParticleObj", &TaskIconDragController::TargetOverlappingParticleObj);
}

void TaskIconDragController::OnCreate() {
    TaskIconRef = object().GetInParents<TaskIconUiManager>();
    OriginalTodoIconPos = object().AnchoredPosition();
}

void TaskIconDragController::ReturnToStart() {
    object().SetAnchoredPosition(OriginalTodoIconPos);
    // The old hint is stopped first, because this method runs on every enable and after a refused
    // drop, and two loops would move the same hand.
    HideHandHint();
    if (Prefs().GetInt(Pref::kIsTaskIconTutorialFingerShown) != 1) StartRoutine(ShowHandHint());
}

Routine TaskIconDragController::ShowHandHint() {
    TaskIconTutorialImage->sprite = TaskIconRef->TaskIconOnPanel->sprite;
    Object& hand = *ArrowHandAnimation;
    while (true) {
        co_await Seconds(0.4f);
        hand.SetPosition(object().Position());
        SetOpacity(hand, 0);
        hand.SetActive(true);
        co_await Finished(Animate(hand).Fade(1, 0.3f));
        co_await Finished(Animate(hand).Move(TaskIconRef->TaskTargetAreaObj->Position(), 1).With(Ease::InOutSine));
        co_await Finished(Animate(hand).Fade(0, 0.3f));
    }
}

void TaskIconDragController::HideHandHint() {
    StopAllRoutines();
    StopTweens(*ArrowHandAnimation);
    ArrowHandAnimation->SetActive(false);
}

bool TaskIconDragController::AcceptsDrag(Vec2) const { return !DecorationManager::Instance->IsDecorating(); }

void TaskIconDragController::OnBeginDrag(const Pointer& pointer) {
    PlaySound(Sound::ButtonClick);
    HideHandHint();
    // Measured from where the press began, not from where the drag was recognised, so the copy
    // doesn't jump: with the copy at (5, 3) and a press at (4, 3) the grip is (1, 0), and a
    // pointer at (7, 3) puts the copy at (8, 3).
    grip = object().Position() - Pointer{.position = pointer.pressPosition}.WorldPosition();
    isOverlapping = false;
}

void TaskIconDragController::OnDrag(const Pointer& pointer) {
    if (!IsRunning()) return;  // The back key can close the panel under the finger.
    object().SetPosition(pointer.WorldPosition() + grip);
    // A quick drop may come before the next fixed step.
    object().Get<Collider>()->Sweep();
    TargetOverlappingParticleObj->SetActive(isOverlapping);
}

void TaskIconDragController::OnEndDrag(const Pointer& pointer) {
    TargetOverlappingParticleObj->SetActive(false);
    // A panel closed in mid-drag needs no reset here, since OnEnable calls ReturnToStart when it
    // opens again.
    if (!IsRunning()) return;
    if (!isOverlapping || !IsRoomFree(pointer)) {
        ReturnToStart();
        return PlaySound(Sound::SlideSwoosh);
    }
    // Written before BeignTaskDecoration, so that a return for want of stars no longer starts the
    // hint.
    Prefs().SetInt(Pref::kIsTaskIconTutorialFingerShown, 1);
    object().SetPosition(TargetOverlappingParticleObj->Position());
    TaskIconRef->BeignTaskDecoration();
}

// What opened in front while the icon was held, and the story that the map is about to tell, come first: the icon goes
// back to its panel and answers again once they are over.
bool TaskIconDragController::IsRoomFree(const Pointer& pointer) const {
    const Ref<Object> front = Input::Raycast(pointer.position);
    return front && front->GetInParents<TaskIconUiManager>() == TaskIconRef &&
           !MapManager::Instance->IsOpeningStoryDue();
}

void TaskIconDragController::NoteContact(const Collider& other, bool touching) {
    if (other.object().Tag() == "DECOR_TARGET_AREA") isOverlapping = touching;
}

}  // namespace Corvella::Scripts
