/*
 * Frames the board when a level starts. The camera waits off to one side until the field has a
 * world rectangle, then the marker is scaled, the zoom is set and the camera slides in. The order
 * matters, since each step measures what the earlier ones have changed. When the slide ends, the
 * level manager is asked for the tutorial state.
 */
#include "level/hud/camera_handler.h"

#include "board/field.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/motion/animation.h"
#include "level/data/level.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr float kOffBoardX = -100;
constexpr Vec2 kRim{0.4f, 0.45f};

// Five columns or fewer give 3, seven give 1.5, and nine or more give 0.35.
float OffsetFactor(int columns) {
    constexpr int kNarrowest = 5;
    constexpr std::array kByWidth{3.f, 2.f, 1.5f, 0.43f, 0.35f};
    return kByWidth[std::clamp<int>(columns - kNarrowest, 0, kByWidth.size() - 1)];
}

}  // namespace

void CameraHandler::Describe(Type<CameraHandler>& type) {
    type.Field("field", &CameraHandler::field)
        .Field("rect", &CameraHandler::rect)
        .Operation("Shake", &CameraHandler::Shake);
}

void CameraHandler::OnCreate() {
    Instance = this;
    MainCamera = object().Get<Camera>();
}

void CameraHandler::OnStart() {
    object().SetLocalX(kOffBoardX);
    StartRoutine(FrameBoard());
}

Routine CameraHandler::FrameBoard() {
    co_await While([this] { return field->worldRect.IsEmpty(); });
    ReAdjustRect();
    MainCamera->SetOrthographicSize(LevelSize.y >= 10 ? 6.8f : 6.15f);
    ZoomOutToFit();
    OriginalORTHOsize = MainCamera->OrthographicSize();

    // Shifts the camera by the distance from the marker to the board's centre. With the camera at
    // x -100, the marker at -98 and the centre at 2, it ends at 0.
    const Vec2 framed = object().Position() + field->GetCenter() - rect->Position();
    Animate().Move(framed, 1).Then([this] { BeginGame(); });
}

void CameraHandler::ReAdjustRect() {
    Log::Info("%%%%%%%%%%%%% ReAdjustRect Called");
    LevelSize = field->size;
    const Vec2 scale{OffsetFactor(LevelSize.x), 1};
    rect->SetAnchoredPosition(rect->AnchoredPosition() * scale);
    rect->EditFrame().size *= scale;
}

/// A tall board, or a wide one on a narrow screen, would otherwise leave the screen or go under the side panels.
void CameraHandler::ZoomOutToFit() {
    // Board size, rim included, over the room's size. A height of 12 in a room of 10 gives 1.2 and
    // widens the view by that much; the 1 in the maximum below keeps a small board from being
    // enlarged.
    const Vec2 excess = field->GetWorldRect().Grown(kRim).Size() / rect->Parent()->WorldRect().Size();
    MainCamera->SetOrthographicSize(MainCamera->OrthographicSize() * std::max({1.f, excess.x, excess.y}));
}

void CameraHandler::BeginGame() {
    savepos = object().Position();
    LevelManager::Instance->SetGameState(GameState::PrepareTutorial);
}

void CameraHandler::Shake() {
    // The exchange returns the old flag, so a call during a shake is dropped.
    if (std::exchange(shake, true)) return;
    Animate().Shake(Vec2(1), 0.2f).Then([this] { shake = false; });
}

Rect CameraHandler::GetWorldRect(const Object& element, Vec2 scale) {
    return Rect::At(element.WorldRect().min, element.Size() * scale);
}

}  // namespace Corvella::Scripts
