"""Emily's living room: a sunny place to read and write in."""

from kit import CREAM, GOLD, at
from kit.furniture import lamps, plants, rugs, seating, storage, tables, wall_art
from kit.furniture.finishes import IRON, IVORY, OAK, WALNUT
from kit.furniture.ornaments import glass_vase, jug, round_vase, sleeping_cat, typewriter
from kit.furniture.trinkets import book_pile, candle, steaming_cup, teapot
from kit.furniture.wall_art import FERN, MOUNTAINS, RAINBOW, SAILING, framed, ledge
from kit.room import METRE, Model, Room, Shell, Together, cutout, lying, on_floor, publish, shabby
from kit.room.materials import beamed, blossom, bordered, chevron, diamonds, panels, planks, slats, sprig, stripes
from kit.room.materials import trellis, walling, wallpaper
from kit.room.openings import broken_window, curtains, sunlit, window

TEAL, CORAL, ROSE, MUSTARD, SAGE, NAVY = "#2fa7a0", "#f27868", "#e8839f", "#f2b84f", "#7fb08a", "#5577b0"
WINDOW = (196, 226)

shell = Shell()
room = Room(1, shell)


def at_both_windows(height):
    return [shell.back.hung(-2.1, height), shell.right.hung(1.2, height)]


def windows(colour, style):
    glazed = window(*WINDOW, colour, style)
    return Together(sunlit(glazed, WINDOW[0], sill_height=150), glazed)


def writing_things(colour):
    return Model(cutout(typewriter(colour), x=2), cutout(book_pile(NAVY, CORAL, MUSTARD), x=70))


def tea_things(colour):
    return Model(
        cutout(teapot(colour), 22, z=-10), cutout(steaming_cup(), 44, z=14), cutout(book_pile(NAVY, ROSE), -32)
    )


def with_cat(sofa):
    return Model(sofa, cutout(sleeping_cat(), x=34, y=seating.SEAT, z=34))


for place in at_both_windows(1):
    room.fixture(place, broken_window(*WINDOW))
room.litter(shell.back.hung(-3.3, 2.8), shabby.cobweb())
room.litter(on_floor(2.5, 0.5), shabby.stepladder())
room.litter(on_floor(0.5, 0.6), shabby.sheeted_chair())
room.litter(on_floor(-2.5, 0.8), shabby.cartons())
room.litter(on_floor(-0.7, 0.9), shabby.bucket_and_mop())
room.litter(on_floor(1.6, 1.4), shabby.rubbish_bags())
room.litter(on_floor(-1.4, 1.9), shabby.loose_boards())
room.litter(on_floor(0.1, 1.9), shabby.rubble())
room.litter(on_floor(2.2, 2.1), shabby.paint_tins())
room.litter(on_floor(0.8, 2.5), shabby.papers())

room.cover(
    "WALL",
    shell.walls,
    walling(stripes("#f7d3b4", "#fbe4cc"), dado=panels(IVORY)),
    walling(wallpaper("#bfdcc4", sprig("#8fbf9f")), dado=slats("#f6f1e0")),
    walling(trellis("#b9cdea", "#e6eefa"), dado=panels("#6f8fc0", size=(80, None))),
    anchor=(820, 280),
)
room.cover(
    "CEILING",
    shell.ceiling,
    panels("#fff3e2", size=(140, 110)),
    beamed(planks("#fbf2e4"), "#c48f5c"),
    bordered(wallpaper("#f6ecf0", blossom("#ecd5df"), pitch=80), "#e2be7c"),
    anchor=(500, 130),
)
room.furnish(
    "CONSOLE",
    shell.back.against(-2.05),
    storage.cane_sideboard(things=writing_things(TEAL)),
    storage.painted_chest("#8fbfb8", things=writing_things(CORAL)),
    storage.writing_console(things=writing_things(MUSTARD)),
)
room.furnish(
    "CANDELIER",
    shell.overhead(0.1, 1.3),
    lamps.candle_chandelier(),
    lamps.globe_chandelier(),
    lamps.shaded_chandelier(),
)
room.furnish(
    "WINDOWS",
    at_both_windows(1),
    windows(IVORY, "grid"),
    windows("#c48f5c", "arched"),
    windows("#5f7fa8", "leaded"),
    anchor=(325, 230),
)
room.cover("FLOOR_TILES", shell.floor, planks("#d8a068"), chevron("#cf9764"), diamonds("#f8ecd9", "#e6c9a8"))
room.furnish(
    "BIG_SOFA",
    on_floor(0.1, 0.6),
    with_cat(seating.club_sofa(TEAL, 350, pillows=(GOLD, CORAL, CREAM))),
    with_cat(seating.shell_sofa(ROSE, 350, pillows=(CREAM, GOLD, SAGE))),
    with_cat(seating.spindle_sofa("#f6e8d0", 350, pillows=(NAVY, CORAL, MUSTARD))),
)
room.furnish(
    "CURTAINS",
    at_both_windows(0.08),
    curtains(276, 388, CORAL, breadth=68),
    curtains(276, 388, MUSTARD, "straight", pattern=blossom(IVORY, "#e8873a"), breadth=68),
    curtains(276, 388, "#b08ad0", "swagged", breadth=68),
    anchor=(430, 200),
)
room.furnish(
    "BOOK_SHELF",
    shell.back.against(2.42),
    storage.library_bookcase("#b57a4a"),
    storage.arched_bookcase(IVORY, lining="#e8a590"),
    storage.open_bookcase(),
)
room.furnish(
    "WALL_DECORATIVE",
    [shell.back.hung(0.1, 1.62), shell.left.hung(0.8, 1.75)],
    Together(
        [framed(104, 120, MOUNTAINS), at(-104, 6, framed(72, 88, FERN, OAK)), at(104, 6, framed(72, 88, RAINBOW, OAK))],
        framed(130, 110, SAILING),
    ),
    Together(
        [
            wall_art.sun_mirror(38),
            at(-122, 22, ledge(92, at(-20, 0, plants.trailing_plant()), at(20, 0, candle(26)))),
            at(122, 22, ledge(92, at(-40, 0, storage.books(46, seed=3)), at(26, 0, round_vase(TEAL)))),
        ],
        framed(110, 130, FERN, WALNUT),
    ),
    Together(framed(230, 120, SAILING, IVORY, mount=2), framed(110, 130, MOUNTAINS, IRON)),
    anchor=(655, 255),
)
room.furnish(
    "FLOWER_POT",
    on_floor(-2.5, 0.22, y=storage.CONSOLE_HEIGHT / METRE),
    plants.bouquet(round_vase(IVORY), plants.tulip("#ff7f9f"), plants.tulip(GOLD)),
    plants.bouquet(jug(NAVY), plants.daisy(GOLD), plants.daisy(IVORY, heart=GOLD)),
    plants.bouquet(glass_vase(), plants.peony(ROSE), plants.peony("#ffc9b8")),
)
room.furnish(
    "CARPET",
    lying(0.1, 1.75),
    rugs.braided_rug(560, 290, "#ee9a8c", "#fbe9d8", "#f6cf9c", "#fbe9d8"),
    rugs.medallion_rug(520, 280, "#5f9fa8", "#3f6f94"),
    rugs.kilim_rug(520, 280, "#fbeeda", CORAL, NAVY, MUSTARD),
)
room.furnish(
    "STANDING_LAMP",
    on_floor(1.5, 0.4),
    lamps.pleated_floor_lamp(),
    lamps.tripod_floor_lamp("#ffc9a0"),
    lamps.globe_floor_lamp(),
)
room.furnish(
    "SIDE_SOFA",
    on_floor(2.05, 1.95, turn=-48),
    seating.wing_chair(MUSTARD, cushion=TEAL),
    seating.shell_sofa(SAGE, 140, pillows=(CREAM,)),
    seating.club_sofa(NAVY, 150, pillows=(MUSTARD,)),
)
room.furnish(
    "CENTER_TABLE",
    on_floor(0, 1.95),
    tables.oval_table(things=tea_things(IVORY)),
    tables.pedestal_table(things=tea_things(TEAL)),
    tables.trunk_table(things=tea_things(CORAL)),
)
room.furnish(
    "PLANT",
    on_floor(-2.65, 1.75),
    plants.monstera(plants.zigzag_pot()),
    plants.palm(plants.basket_pot()),
    plants.paradise_plant(plants.pot()),
)

sheets = publish(room)
