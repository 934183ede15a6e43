/*
 * Shows one child of a decorable object at a time, as the saved option or as a preview, and
 * separately finds the picture under a touch. At start an item applies its saved choice and
 * subscribes to the option panel, acting only on events for its own task. A change previews a
 * variant, a cancel restores the saved state, and a confirmation plays an entrance followed by
 * particles and a shine. The touch lookup reads coarse text masks instead of pixels.
 */
#include "home/decoration/decoration_item_controller.h"

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "home/areas/my_area_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/decoration/decoration_manager.h"
#include "home/decoration/decoration_particles_controller.h"

namespace Corvella::Scripts {

void DecorationItemController::Describe(Type<DecorationItemController>& type) {
    type.Field("MyArea", &DecorationItemController::MyArea)
        .Field("MyTaskDecorID", &DecorationItemController::MyTaskDecorID)
        .Field("DecorOptions", &DecorationItemController::DecorOptions)
        .Field("CameraPanDirection", &DecorationItemController::CameraPanDirection)
        .Field("isMovementAfterSelection", &DecorationItemController::isMovementAfterSelection)
        .Field("ScrollSpeed", &DecorationItemController::ScrollSpeed);
}

void DecorationItemController::OnStart() {
    SetMyDecorationStatus();
    if (!DecorOptionPanel::Instance) return;
    DecorOptionPanel& panel = *DecorOptionPanel::Instance;
    panel.OnDecorChangeRequestToEveryOne.Subscribe(this, [this](Tasks::TaskID task, int option) {
        if (task == MyTaskDecorID) Preview(option);
    });
    panel.OnDecorCANCELRequestToEveryOne.Subscribe(this, [this](Tasks::TaskID task) {
        if (task == MyTaskDecorID) SetMyDecorationStatus();
    });
    panel.OnDecorCONFIRMEDRequestToEveryOne.Subscribe(this, [this](Tasks::TaskID task) {
        if (task == MyTaskDecorID) StartRoutine(ShowDecorConfrimationAnimation());
    });
}

// Option 0 hides every variant. A finished cleaning task shows no variant either; it hides the
// area's debris, through the manager if there is one and otherwise through the area found among
// the item's parents.
void DecorationItemController::SetMyDecorationStatus() {
    const int option = DecorationManager::SavedOption(MyArea, MyTaskDecorID);
    Log::Info("SetMyDecorationStatus  MyTaskDecorID {}OptionID :{}", NameOf(MyTaskDecorID), option);
    if (option == 0) {
        for (const Ref<Object>& variant : object().Children()) variant->SetActive(false);
    } else if (!DecorationManager::IsCleaningTask(MyTaskDecorID)) {
        ShowDecoration(option);
    } else if (DecorationManager::Instance) {
        DecorationManager::Instance->HideOldDebris();
    } else {
        object().GetInParents<MyAreaController>()->SetOldDebrisFromAreaVisiblity(false);
    }
}

Ref<Object> DecorationItemController::ShowDecoration(int option) {
    // Options count from 1 and children from 0, so option 2 is child 1.
    const Ref<Object> shown = object().Child(option - 1);
    if (!shown) return nullptr;
    CurrentlyEnabledOptionID = option;
    for (const Ref<Object>& variant : object().Children()) variant->SetActive(variant == shown);
    return shown;
}

void DecorationItemController::Preview(int option) {
    if (const Ref<Object> variant = ShowDecoration(option)) {
        Animate(*variant).PunchScale({0.03f, 0.025f}, 0.4f);
        PlaySound(Sound::DecorSelectedAppear);
    }
    // Each preview asks for the pan again, but PanCamera ignores the repeats until the camera has
    // been sent back.
    if (CameraPanDirection != CAMERA_PAN_DIRECTION::NONE) MapCameraAutoPan::Instance->PanCamera(CameraPanDirection);
}

Routine DecorationItemController::ShowDecorConfrimationAnimation() {
    const Ref<Object> variant = ShowDecoration(CurrentlyEnabledOptionID);
    if (isMovementAfterSelection) {
        // The resting height must be read before the shift, since the variant starts one unit
        // above it and drops back to it.
        const float place = variant->LocalPosition().y;
        variant->SetLocalY(place + 1);
        Animate(*variant).LocalMoveY(place, 0.8f).With(Ease::OutExpo);
    }
    SetOpacity(*variant, 0);
    Animate(*variant).Fade(1, 0.7f).With(Ease::OutExpo);
    PlaySound(Sound::RewardAppearSound, 0.5f);
    // The particles and the shine begin while the fade of 0.7 seconds and the drop of 0.8 are
    // still running.
    co_await Seconds(0.4f);

    DecorationParticlesController::Instance->SetDecorationParticles(MyTaskDecorID);
    ShowShine();
    PlaySound(Sound::Moves_Booster_Conver);
}

void DecorationItemController::ShowShine() {
    constexpr float kStart = 0.3f;
    const Ref<Object> variant = object().Child(CurrentlyEnabledOptionID - 1);
    const Ref<SpriteRenderer> picture = variant ? variant->Get<SpriteRenderer>() : nullptr;
    if (!picture) return;
    // ScrollSpeed is in units of shine per second and must be above 0, as it divides. At the
    // default 0.3, the way from 0.3 to 1 takes about 2.3 seconds.
    Animate(*variant)
        .Value(kStart, 1, (1 - kStart) / ScrollSpeed, [picture](float location) { picture->shine = location; })
        .With(Ease::Linear)
        .Then([picture] { picture->shine = 0; });
}

void TouchMask::Describe(Type<TouchMask>& type) { type.Field("rows", &TouchMask::rows); }

Ref<Object> TouchMask::FrontMostAt(const Object& root, Vec2 point) {
    Ref<SpriteRenderer> front;
    for (const Ref<TouchMask>& mask : root.GetAllInChildren<TouchMask>()) {
        const Ref<SpriteRenderer> picture = mask->object().Get<SpriteRenderer>();
        // With equal orders the picture visited later wins, because of the >=. The check for a
        // picture must come before Covers, which uses the renderer without testing it.
        if (picture && mask->IsRunning() && mask->Covers(point) && (!front || picture->order >= front->order)) {
            front = picture;
        }
    }
    return front ? &front->object() : nullptr;
}

bool TouchMask::Covers(Vec2 point) const {
    const Rect bounds = object().Get<SpriteRenderer>()->Bounds();
    // Empty bounds are turned away before their size is used as a divisor.
    if (bounds.IsEmpty() || !bounds.Contains(point)) return false;
    const Vec2 fraction = (point - bounds.min) / bounds.Size();
    // Rows count from the top while y grows upward, hence the flip. With 4 rows, a point at 0.9 of
    // the height gives 0.4 and so row 0.
    const auto row = static_cast<std::size_t>((1 - fraction.y) * rows.size());
    // A point exactly on the bottom edge yields rows.size() and counts as not solid, as does any
    // point when the mask has no rows.
    if (row >= rows.size()) return false;
    const auto column = static_cast<std::size_t>(fraction.x * rows[row].size());
    return column < rows[row].size() && rows[row][column] == '#';
}

}  // namespace Corvella::Scripts
