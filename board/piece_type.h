#pragma once

namespace Corvella::Scripts {

// clang-format off
enum class PIECE_TYPE {
    NONE, EMPTY, COLOR_PIECE, BOOSTER_COMMON, BOOSTER_BOMB, BOOSTER_ROCKET, BOOSTER_PINWHELL, CAGE, GLASS,
    BALLITEM_COLORED, BALLITEM_NONCOLOR, AQUARIUM, BOX_COLORED, BOX_NONCOLORED, JELLY_SREAD, PLANK, TABLELAMP,
    TOY_SINGLE, TOY_BIG, POT, FISHPOND, CAN_STACK, FLOWER, BIRD_CAGE, RINGBOX, BOTTLES_BOX, STONE, DUCK_BUBBLE,
    HONEY, VAULT, BALLOON_PUMP, HANDWASH_BUBBLES, CAT_COLLECT, ICE_BREAK, BIRD_HOUSE, BUTTERFLY, PARCEL_BOX,
    BRICKS, BOTTLEBOX_SINGLE, LIGHTING_SERIES, FIGHTER_JET,
};
// clang-format on

/// From the weakest to the strongest.
enum class BonusItemTypes { Rocket, Bomb, Pinwheel, None };

enum class BlocksTypes {
    None,     ///< A hole.
    Square,   ///< A random plain piece.
    Item,     ///< A piece that the designer chose.
    Overlap,  ///< A random plain piece under an overlay.
};

}  // namespace Corvella::Scripts
