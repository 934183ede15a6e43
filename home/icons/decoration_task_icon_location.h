/*
 * Holds what an area says about one task's icon: the task, the picture, the side on which the
 * panel opens and the particle flags.
 */
#pragma once

#include "core/prelude.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

// PlacePanel uses the value as an index for both the panel positions and the arrows, so
// BOTTOM_LEFT picks entry 2 of each; keep all three in the same order.
enum class PANEL_OPEN_DIRECTION { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

// clang-format off
enum class TASKICON_IMAGE_TYPE {
    // The value is an index into IconTypeSprites, so BRUSH takes entry 1 and ADD, the fallback
    // picture, entry 4.
    HAMMER, BRUSH, BOX, CLEANSPRAY, ADD, TOOLBOX, BROOM, PAINTROLLER,
    WALL, WINDOW, PLANT, BED, CURTAIN, FRAME, SOFA, FLOWERPOT,
};
// clang-format on

struct DecorationParticleLocation {
    static void Describe(Type<DecorationParticleLocation>& type);

    bool Center = true;
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;
};

struct DecorationParticleAngle {
    static void Describe(Type<DecorationParticleAngle>& type);

    bool Straight = true;
    bool Angled = false;
};

struct DecorationTaskIconDataModel {
    static void Describe(Type<DecorationTaskIconDataModel>& type);

    Tasks::TaskID MyTaskDecorID = Tasks::TaskID::NONE;
    PANEL_OPEN_DIRECTION PanelOpenDirection = PANEL_OPEN_DIRECTION::BOTTOM_RIGHT;
    TASKICON_IMAGE_TYPE TaskIconType = TASKICON_IMAGE_TYPE::BOX;
    Vec2 IconPosition{};  ///< In the world; the area fills it in.
    DecorationParticleLocation DecorationParticleLocations;
    DecorationParticleAngle DecorationParticleAngles;
};

/// Marks where in an area a task's icon stands and its particles play.
class DecorationTaskIconLocation : public Component {
public:
    static void Describe(Type<DecorationTaskIconLocation>& type);

    DecorationTaskIconDataModel TaskIconData;
};

}  // namespace Corvella::Scripts
