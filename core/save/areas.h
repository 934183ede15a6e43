#pragma once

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

}  // namespace Corvella::Scripts
