/*
 * Runs the animations of an area and answers lookups by decoration task. Debris is swept out item
 * by item, either for real or as a preview that first restores it, and new props appear one after
 * another. Icon anchors are gathered in OnCreate and option pictures in OnStart, so lookups find
 * nothing before those have run. OldItemController remembers the state of a debris item that a
 * sweep changes.
 */
#include "home/areas/my_area_controller.h"

#include <algorithm>

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "engine/ui/canvas_group.h"
#include "home/decoration/decoration_item_controller.h"
#include "home/decoration/decoration_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr float kSweepGap = 0.1f;
constexpr float kAppearGap = 0.2f;

}  // namespace

void MyAreaController::Describe(Type<MyAreaController>& type) {
    type.Field("OldItems", &MyAreaController::OldItems)
        .Field("NewAnimAppearSequence", &MyAreaController::NewAnimAppearSequence)
        .Field("DecorationTodoIconRoot", &MyAreaController::DecorationTodoIconRoot)
        .Field("BluePrintImage", &MyAreaController::BluePrintImage)
        .Field("ClientExpressions", &MyAreaController::ClientExpressions);
}

void MyAreaController::OnCreate() {
    for (const auto& anchor : DecorationTodoIconRoot->GetAllInChildren<DecorationTaskIconLocation>()) {
        // The position must be written before the data is copied into the list, or the copy would
        // lack it.
        anchor->TaskIconData.IconPosition = anchor->object().LocalPosition();
        TaskDecorIconsDetails.push_back(anchor->TaskIconData);
    }
}

const DecorationTaskIconDataModel* MyAreaController::GetTaskIconDetails(Tasks::TaskID task) const {
    const auto anchor = std::ranges::find(TaskDecorIconsDetails, task, &DecorationTaskIconDataModel::MyTaskDecorID);
    // The pointer leads into the vector, so it holds only as long as the vector does not change.
    // Callers must handle null for a task without an anchor.
    return anchor == TaskDecorIconsDetails.end() ? nullptr : &*anchor;
}

float MyAreaController::SweepSeconds() const { return kSweepGap * OldItems.size(); }

void MyAreaController::CleanOldDebrisFromArea(bool isPreview) {
    PlaySound(Sound::BroomClean);
    for (std::size_t i = 0; i < OldItems.size(); ++i) {
        // Items start 0.1 seconds apart: the first at once, the third after 0.2 seconds. Move and
        // fade share the delay, so they run together.
        Animate(*OldItems[i]).LocalMoveY(0.06f, 0.6f).After(kSweepGap * i);
        Animate(*OldItems[i]).Fade(0, 0.6f).After(kSweepGap * i);
    }
    StartRoutine(OnCleaningFinish(isPreview));
}

Routine MyAreaController::OnCleaningFinish(bool isPreview) {
    co_await Seconds(SweepSeconds());
    // A preview changes nothing in the player's progress, so the decoration manager is told only
    // about a real sweep.
    if (!isPreview) DecorationManager::Instance->OnActivityOver();
    SetOldDebrisFromAreaVisiblity(false);
}

float MyAreaController::ShowPreviewToCleanDebris() {
    constexpr float kPause = 1;
    SetOldDebrisFromAreaVisiblity(true);
    // A sweep leaves items inactive, shifted and faded out. Activating them is not enough, so
    // position and colour are restored too.
    for (const auto& item : object().GetAllInChildren<OldItemController>()) item->SetOriginalItemState();
    CallAfter(kPause, [this] { CleanOldDebrisFromArea(true); });
    // With 10 items this is 1 second of sweep gaps plus the 1 second pause, so 2.
    return SweepSeconds() + kPause;
}

void MyAreaController::SetOldDebrisFromAreaVisiblity(bool visible) {
    for (const Ref<Object>& item : OldItems) item->SetActive(visible);
}

void MyAreaController::SetNewDebrisFromAreaVisiblity(bool visible) {
    // The area's object must also carry an OptionsIconController, whose parent object holds the
    // new props.
    object().Get<OptionsIconController>()->NewObjectParent->SetActive(visible);
}

float MyAreaController::ShowNewAreaSeqAnimation() {
    // Hidden before the routine starts, so the props do not show during its 0.3 second wait.
    for (const Ref<Object>& prop : NewAnimAppearSequence) prop->SetActive(false);
    StartRoutine(ShowSequence());
    return kAppearGap * NewAnimAppearSequence.size();
}

Routine MyAreaController::ShowSequence() {
    co_await Seconds(0.3f);
    for (std::size_t i = 0; i < NewAnimAppearSequence.size(); ++i) {
        // The loop schedules the whole series at once, so the index is captured by value. The
        // fourth prop has i = 3 and appears 0.6 seconds after the wait.
        CallAfter(kAppearGap * i, [this, i] { Appear(*NewAnimAppearSequence[i]); });
    }
}

void MyAreaController::Appear(Object& prop) {
    // The scale is read before it is enlarged, since it is the size that the animation returns to.
    // Transparency and the 1.1 scale are set before activation, so the prop is not seen at its
    // final state first.
    const Vec2 size = prop.LocalScale();
    prop.GetOrAdd<CanvasGroup>()->alpha = 0;
    prop.SetLocalScale(size * 1.1f);
    prop.SetActive(true);
    Animate(prop).Scale(size, 2).With(Ease::OutExpo);
    Animate(prop).Fade(1, 0.6f);
}

void MyAreaController::ShowShineOnNewProps() {
    Log::Info(">>>>>>>>>>>>> ShowShineOnNewProps >>>>>>>>>>>");
    for (const Ref<Object>& prop : NewAnimAppearSequence) {
        if (const auto item = prop->Get<DecorationItemController>()) item->ShowShine();
    }
}

void OptionsIconController::Describe(Type<OptionsIconController>& type) {
    type.Field("NewObjectParent", &OptionsIconController::NewObjectParent);
}

void OptionsIconController::OnStart() {
    for (const Ref<Object>& child : NewObjectParent->Children()) {
        // Grandchildren are searched only when the child itself was not collected, which lets
        // props sit directly under the parent or one level down in a group.
        if (Collect(*child)) continue;
        for (const Ref<Object>& grandchild : child->Children()) Collect(*grandchild);
    }
}

bool OptionsIconController::Collect(const Object& candidate) {
    const Ref<DecorationItemController> item = candidate.Get<DecorationItemController>();
    // Inactive candidates are skipped, so a task's pictures come from an object that is switched
    // on at start.
    if (!item || !candidate.IsActiveSelf()) return false;
    DecorOptionIconList.push_back({item->MyTaskDecorID, item->DecorOptions});
    return true;
}

const std::vector<Sprite>* OptionsIconController::GetOptionIcons(Tasks::TaskID task) const {
    const auto entry = std::ranges::find(DecorOptionIconList, task, &DecorOptionIconModel::MyTaskDecorID);
    return entry == DecorOptionIconList.end() ? nullptr : &entry->DecorOptions;
}

void OldItemController::OnCreate() {
    // Captured at creation, before a sweep can move or fade the item.
    OriginalItemLocalPos = object().LocalPosition();
    OriginalSpriteColor = object().Get<SpriteRenderer>()->color;
}

void OldItemController::SetOriginalItemState() {
    object().SetLocalPosition(OriginalItemLocalPos);
    object().Get<SpriteRenderer>()->color = OriginalSpriteColor;
}

}  // namespace Corvella::Scripts
