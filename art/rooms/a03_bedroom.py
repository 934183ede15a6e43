"""Stella's bedroom: an astronomer's retreat at dusk, with a balcony to watch the stars from."""

from kit import CREAM, GOLD, at, scaled
from kit.furniture import balcony, beds, celestial, headboards, lamps, plants, poufs, rugs, storage, wardrobes
from kit.furniture.celestial import constellation
from kit.furniture.finishes import BRASS, IVORY, OAK, WALNUT
from kit.furniture.ornaments import sleeping_cat
from kit.furniture.toys import crescent, toy_star
from kit.furniture.trinkets import alarm_clock, book_pile, metronome, orrery, photo_frame, steaming_cup, teapot
from kit.room import METRE, Room, Shell, Together, lying, on_floor, publish, shabby
from kit.room.materials import beamed, blossom, chevron, diamonds, panels, pilastered, plain, planks, slats
from kit.room.materials import sprig, stripes, trellis, twinkle, walling, wallpaper
from kit.room.openings import curtains

INDIGO, LAVENDER, BLUSH, TEAL, AMBER, PLUM = "#5459ad", "#b7a2e2", "#f0a9b4", "#4aa6a8", "#f2b85c", "#96569c"
BED_X, BALCONY_X, WALL_JOINT = -0.98, 2.52, 0.38
LANTERN_HEIGHT = 1.42
PLOUGH = ((-24, 8), (-12, 0), (-2, 3), (6, 8), (10, 18), (24, 16), (24, 3), (6, 8))

shell = Shell(width=7.4, height=2.85, old_walls=walling(wallpaper("#b3aab4", sprig("#a0959f")), trim="#a89c98"))
room = Room(3, shell)
BALCONY = shell.back.hung(BALCONY_X, 0)
BEDSIDES = (BED_X - 1.2, BED_X + 1.2)


def nightstands(build, **style):
    reading = [
        at(-8, 0, book_pile(INDIGO, BLUSH)),
        at(-8, -16, steaming_cup()),
        at(22, 0, plants.succulent(), scale=0.7),
    ]
    waking = [at(-13, 0, alarm_clock(TEAL)), at(14, 0, photo_frame(), scale=0.9)]
    return Together(build(**style, things=waking), build(**style, things=reading))


def house_plants(*pair):
    return Together(*scaled(0.62, *pair))


def on_long_cords(lantern):
    """The cords are things apart, so that the icon shows the lantern alone."""
    cord = lamps.hanging((shell.height - LANTERN_HEIGHT) * METRE)
    return Together(lantern, lantern, cord, cord)


def lamp_trio(lantern):
    return [at(x, 0, lamps.hanging(drop, lantern)) for x, drop in ((-32, 50), (32, 62), (0, 84))]


room.fixture(BALCONY, balcony.broken_doorway())
room.litter(shell.back.hung(-3.7, 2.75), shabby.cobweb())
room.litter(on_floor(0.7, 0.5), shabby.stepladder())
room.litter(on_floor(-2.7, 0.7), shabby.cartons())
room.litter(on_floor(-1, 0.9), beds.old_mattress())
room.litter(on_floor(2.6, 0.7), shabby.rubble())
room.litter(on_floor(1.3, 1.7), shabby.rubbish_bags())
room.litter(on_floor(-1.8, 2.2), shabby.bucket_and_mop())
room.litter(on_floor(-0.9, 2.3), shabby.papers())
room.litter(on_floor(0.4, 2.4), shabby.loose_boards())

room.cover(
    "FLOOR_TILES",
    shell.floor,
    chevron("#c79a7c"),
    diamonds("#f3e9ee", INDIGO, pitch=96, inset=0.24),
    planks("#e2c7ac", breadth=44, across=True),
)
room.cover(
    "REPAIR_CEILING",
    shell.ceiling,
    wallpaper("#3f4090", scaled((1, 1.8), twinkle(GOLD)), pitch=84),
    panels("#f4ecf8", size=(120, 110), motif=twinkle(BRASS)),
    beamed(plain("#fbe6dc"), "#b98a78"),
    anchor=(640, 130),
)
room.cover(
    "CHANGE_LEFT_SIDE_WALL",
    [shell.left, shell.back.part((-3.7, WALL_JOINT), (0, shell.height))],
    walling(
        wallpaper(
            "#4d509f",
            [scaled(0.8, constellation(PLOUGH, "#8f8cd0")), at(26, -24, twinkle("#e8cf94"), scale=0.6)],
            104,
        )
    ),
    walling(trellis("#cbb8ea", "#efe6fb"), dado=panels("#f4edf8")),
    walling(panels("#5aa0a4", size=(105, None), margin=14, motif=at(0, -130, twinkle(GOLD)))),
)
room.cover(
    "CHANGE_RIGHT_SIDE_WALL",
    [shell.right, shell.back.part((WALL_JOINT, 3.7), (0, shell.height))],
    pilastered(walling(stripes("#d9cdf0", "#e8e0f8"))),
    pilastered(walling(wallpaper("#f9dcd8", twinkle(IVORY), 48), dado=panels("#f4edf8"))),
    pilastered(walling(wallpaper("#fbeed8", blossom("#f0d4ae"), 50), dado=slats("#e8d2b4"))),
    anchor=(800, 300),
)
room.furnish(
    "REPAIR_WINDOW",
    BALCONY,
    balcony.fanlight_doorway(),
    balcony.iron_doorway("#8f88cc"),
    balcony.timber_doorway("#cf9a68"),
)
room.furnish(
    "PLACE_BED",
    on_floor(BED_X, 0.06),
    beds.upholstered_bed(BLUSH, colour="#6a70c8", motif=twinkle(GOLD), accent=AMBER, ornament=at(0, -8, crescent())),
    beds.brass_bed(BRASS, colour=BLUSH, motif=blossom(IVORY), accent=PLUM, ornament=at(0, -8, toy_star(25))),
    beds.sleigh_bed(
        colour="#f8ecd8", motif=sprig(TEAL), accent=TEAL, ornament=at(0, -6, celestial.planet(19, BLUSH, ringed=True))
    ),
)
room.furnish(
    "CURTAINS",
    shell.back.against(BALCONY_X, 0.04),
    curtains(330, 372, INDIGO, pattern=scaled(0.7, twinkle(GOLD)), breadth=66),
    curtains(330, 372, PLUM, "swagged", breadth=66),
    curtains(330, 372, AMBER, "straight", pattern=blossom(IVORY), breadth=66),
    anchor=(870, 200),
)
room.furnish(
    "PLACE_RUG",
    lying(-0.1, 2),
    celestial.cloud_rug(LAVENDER),
    celestial.star_map_rug(INDIGO),
    rugs.kilim_rug(640, 270, "#fbeede", BLUSH, TEAL, AMBER),
    anchor=(680, 570),
)
room.furnish(
    "BUILD_WARDROBE",
    shell.back.against(-3.06),
    wardrobes.mirrored_armoire(),
    wardrobes.starry_wardrobe("#6c74c8"),
    wardrobes.cane_wardrobe(OAK),
)
room.furnish(
    "HEADBOARD",
    shell.back.against(BED_X),
    headboards.shell_headboard(BLUSH, width=260),
    headboards.tufted_headboard("#9488d8"),
    headboards.sunrise_headboard(OAK),
    anchor=(490, 320),
)
room.furnish(
    "PLACE_CEILING_LAMP",
    shell.overhead(-0.76, 1.55),
    celestial.orbit_chandelier(),
    celestial.stardrop_chandelier(),
    celestial.starburst_chandelier(),
)
room.furnish(
    "KEEP_BENCH",
    on_floor(BED_X + 0.1, 2.72),
    [poufs.tufted_bench("#f6e9dc"), at(40, -56, sleeping_cat("#8f88a8"), scale=0.85)],
    [poufs.scroll_bench(LAVENDER), at(24, -50, sleeping_cat(), scale=0.85)],
    [poufs.basket_bench(AMBER, frame=WALNUT), at(40, -58, sleeping_cat("#f6efe8"), scale=0.85)],
)
room.furnish(
    "BUILD_BOOKSHELF",
    shell.back.against(0.98),
    storage.arched_bookcase(IVORY, lining=INDIGO, width=116),
    storage.open_bookcase(IVORY, BRASS, width=112),
    storage.library_bookcase("#b57a4a", width=112),
)
room.furnish(
    "BALCONY_SITTING_ARRANGEMENTS",
    on_floor(2.77, -0.7),
    balcony.stargazing_seat(BLUSH),
    balcony.bistro_set(),
    balcony.porch_settee("#f8ecd8"),
    icon_type="SOFA",
)
room.furnish(
    "PLACE_BED_SIDETABLES",
    [shell.back.against(x) for x in BEDSIDES],
    nightstands(wardrobes.drawer_nightstand, colour=CREAM),
    nightstands(wardrobes.fluted_nightstand, colour=PLUM),
    nightstands(wardrobes.open_nightstand, colour=OAK, shelved=book_pile(TEAL, AMBER, PLUM)),
    anchor=(675, 450),
)
room.furnish(
    "HANGING_LAMPS",
    [on_floor(x, 0.19, y=LANTERN_HEIGHT) for x in BEDSIDES] + [shell.overhead(x, 0.18) for x in BEDSIDES],
    on_long_cords(celestial.glowing_moon(20)),
    on_long_cords(celestial.star_lantern(25)),
    on_long_cords(celestial.crystal_lantern(21)),
    anchor=(675, 280),
)
room.furnish(
    "KEEP_PLANTS",
    [on_floor(-2.55, 2.05), on_floor(1.5, 0.4)],
    house_plants(plants.monstera(plants.zigzag_pot(band=INDIGO)), plants.palm(plants.pot(LAVENDER))),
    house_plants(plants.palm(plants.pot(BRASS)), plants.paradise_plant(plants.pot(IVORY))),
    house_plants(plants.paradise_plant(plants.basket_pot()), plants.fruit_tree(plants.pot(TEAL))),
    anchor=(110, 520),
)
room.furnish(
    "INSTALL_PENDANT",
    shell.overhead(0.7, 1.9),
    lamp_trio(celestial.star_lantern(16)),
    lamps.lantern_pendant(drop=50),
    lamps.woven_pendant(drop=48),
)
room.furnish(
    "KEEP_OTTOMAN",
    on_floor(1.5, 2.05),
    [poufs.round_ottoman(TEAL), at(-16, -52, orrery()), at(24, -51, steaming_cup())],
    [poufs.cross_leg_ottoman(BLUSH), at(-22, -56, metronome(WALNUT))],
    [poufs.tufted_bench(PLUM, width=116, feet=OAK), at(-18, -57, teapot(CREAM)), at(26, -56, steaming_cup())],
)
room.furnish(
    "PLACE_FLOOR_LAMP",
    on_floor(3.05, 1.15),
    celestial.moon_floor_lamp(),
    lamps.pleated_floor_lamp("#ffc9b8"),
    lamps.tripod_floor_lamp(),
)
room.furnish(
    "KEEP_POUF",
    on_floor(0.55, 2.3),
    poufs.knitted_pouf(AMBER),
    poufs.fringed_pouf(TEAL),
    poufs.stitched_pouf("#dd8a70"),
)
room.furnish(
    "HANG_WALL_DECORATIVE",
    shell.back.hung(BED_X, 1.78),
    celestial.moon_phases(),
    celestial.star_charts(),
    celestial.planet_parade(),
)

sheets = publish(room)
