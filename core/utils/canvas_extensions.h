#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts::CanvasExtensions {

/// In canvas units from the middle of the screen. No camera means the main one.
Vec2 WorldToCanvas(const Canvas& canvas, Vec2 worldPosition, const Camera* camera = nullptr);
Rect GetWorldRect(const Object& object);
bool IsPointerOverUIObject();

}  // namespace Corvella::Scripts::CanvasExtensions
