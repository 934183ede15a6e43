#pragma once

// What nearly every header of the game needs from the engine.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace engine {

class Animator;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CircleCollider;
class Image;
class LineRenderer;
class ParticleSystem;
class ScrollView;
class Slider;
class SortingGroup;
class SpriteRenderer;
class Text;
class Toggle;

}  // namespace engine

namespace Corvella::Scripts {

using namespace engine;
namespace Log = platform::Log;

}  // namespace Corvella::Scripts
