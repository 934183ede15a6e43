#pragma once

#include "engine/base/enum_names.h"

namespace Corvella::Scripts {

/// The areas, in the order in which they are played.
enum class AREAS {
    NONE,
    LIVING_ROOM,
    KITCHEN,
    BEDROOM,
    OFFICE_DESK,
    KIDS_ROOM,
    CAFE,
    BATHROOM,
    LUXURYROOM,
    PARTYLOUNGE,
    PRIVATEPOOL,
    BOUTIQUESTORE,
    GARAGE_ROCKANDROLL,
    BEACH_SPA,
    ROOFTOP,
    WEDDING_VENUE,
};

/// The last area above. There is always one past `AreaCount`: the one that is announced when the rooms run out.
inline AREAS LastArea() { return engine::ValuesOf<AREAS>().back(); }

}  // namespace Corvella::Scripts
