/*
 * Finds what lies under the pointer and turns its presses, moves and releases into handler calls.
 * PointerMap walks the draw list from front to back, and the router asks it afresh for each
 * lookup. A press records two objects: the tap target, which may get a click, and the object hit,
 * from which a drag handler is sought upwards. Once a drag is accepted, the tap target is let go
 * and no click can follow. State is changed before the handlers are told, because their code may
 * alter the scene or come back here.
 */
#include "engine/input/pointer_router.h"

#include <ranges>
#include <utility>

#include "engine/application.h"
#include "engine/base/guard.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// One CanvasGroup that is not interactable, on the object or on an ancestor, blocks everything
// beneath it.
bool IsInteractable(const Object& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return (!group || group->interactable) && (!object.Parent() || IsInteractable(*object.Parent()));
}

template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(const Object& object) {
    std::vector<Ref<Handler>> handlers = object.GetAll<Handler>();
    // The cast goes sideways from the handler interface to Component, so a handler class must
    // derive from both; otherwise it throws.
    std::erase_if(handlers, [](Ref<Handler> each) { return !dynamic_cast<Component&>(*each).IsRunning(); });
    return handlers;
}

template <class Handler, class... Arguments>
void Notify(const Object* object, void (Handler::*callback)(const Arguments&...), const Arguments&... arguments) {
    if (!object) return;
    for (const Ref<Handler>& handler : RunningHandlers<Handler>(*object)) {
        // The list was made before the first call, and an earlier handler may have destroyed a
        // later one, hence the test.
        if (handler) Guard([&] { (handler->*callback)(arguments...); });
    }
}

template <class Accepts>
Ref<DragHandler> NearestDragHandler(Object* from, Accepts accepts) {
    // One check at the start is enough, since IsInteractable already looks at all the ancestors
    // that the loop climbs through.
    if (from && !IsInteractable(*from)) return nullptr;
    for (Object* object = from; object; object = object->Parent()) {
        for (const Ref<DragHandler>& handler : RunningHandlers<DragHandler>(*object)) {
            // The question may itself do the work: for the wheel, accepts calls OnWheel, so the
            // search must stop at the first handler that says yes.
            if (accepts(*handler)) return handler;
        }
    }
    return nullptr;
}

}  // namespace

Vec2 Pointer::WorldPosition() const { return Camera::MainView().PointAt(position / Screen::Size()); }
// A movement scales with the view but ignores where the camera is. With a view 20 units wide on a
// screen of 1000 points, 50 points are 1 unit.
Vec2 Pointer::WorldDelta() const { return Camera::MainView().Size() * delta / Screen::Size(); }

// The items stay in the list and are only referred to here, so the DrawList must outlive the map.
PointerMap::PointerMap(DrawList& list) : items_(list.Build(Foreground(), DrawList::Purpose::Pointing)) {}

const Object& PointerMap::Foreground() {
    return Application::Interruption() ? *Application::Interruption() : World::Get().Root();
}

Ref<Object> PointerMap::Raycast(Vec2 screenPoint) const {
    const Vec2 world = Pointer{screenPoint}.WorldPosition();
    // What is drawn last lies in front, so the search runs backwards.
    for (const DrawList::Item* item : items_ | std::views::reverse) {
        const Appearance& appearance = item->appearance;
        // An object scaled to zero has no inverse transform, so it is skipped before Inverse is
        // needed below.
        if (!appearance.takesPointer || appearance.toWorld.Determinant() == 0) continue;
        if (appearance.clip && !appearance.clip->Contains(world)) continue;
        if (item->drawable->Catches(appearance.toWorld.Inverse()(world), appearance)) return &item->drawable->object();
    }
    return nullptr;
}

Ref<Object> PointerMap::TapTarget(Vec2 screenPoint) const {
    Ref<Object> object = Raycast(screenPoint);
    while (object && RunningHandlers<PointerHandler>(*object).empty()) object = object->Parent();
    // An inert target yields nothing; the search does not go on to an ancestor that might respond.
    return object && IsInteractable(*object) ? object : nullptr;
}

void PointerRouter::Hover(const Pointer& pointer) {
    const Ref<Object> target = TapTarget(pointer.position);
    if (target == hovered_) return;
    Notify(std::exchange(hovered_, target), &PointerHandler::OnPointerExit, pointer);
    Notify(target, &PointerHandler::OnPointerEnter, pointer);
}

void PointerRouter::Move(const Pointer& pointer) {
    constexpr float kDragThreshold = 10;
    Hover(pointer);
    if (dragging_) {
        // The threshold is measured from where the press began and must be exceeded: a shift of
        // (6, 8) is exactly 10 and starts nothing, while (9, 8) is about 12 and does.
        Guard([&] { dragging_->OnDrag(pointer); });
    } else if (dragOrigin_ && Distance(pointer.pressPosition, pointer.position) > kDragThreshold) {
        BeginDrag(pointer);
    }
}

void PointerRouter::BeginDrag(const Pointer& pointer) {
    const Pointer sincePress{pointer.position, pointer.position - pointer.pressPosition, pointer.pressPosition};
    // The origin is used up here, so handlers are asked once per press, with the direction of the
    // first long movement. If all refuse, the press stays and may still become a click.
    dragging_ = NearestDragHandler(std::exchange(dragOrigin_, nullptr),
                                   [&](DragHandler& handler) { return handler.AcceptsDrag(sincePress.delta); });
    if (!dragging_) return;
    Notify(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, pointer);
    Guard([&] {
        dragging_->OnBeginDrag(sincePress);
        // The drag receives the whole way since the press, so the points spent on reaching the
        // threshold are not lost. OnBeginDrag may have ended the drag, hence the second test.
        if (dragging_) dragging_->OnDrag(sincePress);
    });
}

void PointerRouter::Press(const Pointer& pointer) {
    // A finger enters what it lands on, even where the last one left off.
    Notify(std::exchange(hovered_, nullptr), &PointerHandler::OnPointerExit, pointer);
    Hover(pointer);
    pressed_ = hovered_;
    // This is the object hit, not the tap target, so a drag can start on something that has no
    // pointer handlers.
    dragOrigin_ = Raycast(pointer.position);
    Notify(pressed_, &PointerHandler::OnPointerDown, pointer);

    if (Application::Interruption()) return;
    for (const Ref<Collider>& collider : Physics::OverlapPoint(pointer.WorldPosition())) {
        if (RunningHandlers<PressHandler>(collider->object()).empty()) continue;
        // Only the first collider with a running PressHandler is told, even where several overlap.
        return Notify(&collider->object(), &PressHandler::OnPressed);
    }
}

void PointerRouter::Release(const Pointer& pointer) {
    // Cancel clears pressed_, so it is copied first. Handlers get OnPointerUp before
    // OnPointerClick, and the click comes only if the same object is still the tap target.
    const Ref<Object> pressed = pressed_;
    Cancel(pointer);
    if (pressed && pressed == TapTarget(pointer.position)) Notify(pressed, &PointerHandler::OnPointerClick, pointer);
}

void PointerRouter::Cancel(const Pointer& pointer) {
    dragOrigin_ = nullptr;
    Notify(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, pointer);
    if (const Ref<DragHandler> dragged = std::exchange(dragging_, nullptr)) Guard([&] { dragged->OnEndDrag(pointer); });
}

bool PointerRouter::Wheel(const Pointer& pointer, float pixels) {
    return NearestDragHandler(Raycast(pointer.position), [=](DragHandler& each) { return each.OnWheel(pixels); });
}

}  // namespace engine
