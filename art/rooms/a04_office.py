"""Liam's office: an architect's panelled study above the city, with hints of the drummer he is by night."""

from kit import CREAM, GOLD, at, scaled
from kit.furniture import architecture, bins, clocks, desks, lamps, office_chairs, office_things, plants, rugs, seating
from kit.furniture import storage, tables, trinkets, valances, wall_art
from kit.furniture.finishes import BRASS, IRON, IVORY, OAK, WALNUT
from kit.furniture.ornaments import glass_vase, jug, round_vase
from kit.furniture.trinkets import book_pile, steaming_cup
from kit.furniture.wall_art import framed
from kit.room import METRE, Model, Room, Shell, cutout, lying, on_floor, publish, shabby
from kit.room.materials import beamed, bordered, bricks, chevron, diamonds, panels, pilastered, plain, planks, slats
from kit.room.materials import sprig, stripes, trellis, twinkle, walling, wallpaper
from kit.room.openings import broken_window, curtains, sunlit, window

FOREST, NAVY, COGNAC, MUSTARD, RUST, SAGE = "#3f8570", "#43649c", "#c9783f", "#efb445", "#d0604c", "#9cbfa0"
DESK_X, DESK_Z, CONSOLE_X, WINDOW_X, PANEL_X, WALL_JOINT = -1.6, 1.5, 0.6, 2.55, -1.95, -0.22
SIDE_TABLE, SIDE_TABLE_HEIGHT = (1.22, 1.05), 80
WINDOW = (216, 232)

shell = Shell(width=7.4, height=2.85, old_walls=walling(plain("#b4b39c"), dado=slats("#94836c"), trim="#a3937c"))
room = Room(4, shell)


def on_desk(x, z=0):
    return on_floor(DESK_X + x, DESK_Z + z, y=desks.DESK_HEIGHT / METRE)


def on_console(x):
    return on_floor(CONSOLE_X + x, 0.2, y=desks.CONSOLE_HEIGHT / METRE)


def on_side_table(x, z):
    return on_floor(SIDE_TABLE[0] + x, SIDE_TABLE[1] + z, y=SIDE_TABLE_HEIGHT / METRE)


def city_window(colour, style):
    return sunlit(window(*WINDOW, colour, style, view=architecture.skyline), WINDOW[0], sill_height=135)


def coffee_break(*books):
    return Model(cutout(book_pile(*books), x=-20), cutout(steaming_cup(), x=26, z=8))


room.fixture(shell.back.hung(WINDOW_X, 0.9), broken_window(*WINDOW))
room.litter(shell.back.hung(-3.7, 2.75), shabby.cobweb())
room.litter(on_floor(-2.9, 0.5), shabby.stepladder())
room.litter(on_floor(0.3, 0.5), shabby.cartons())
room.litter(on_floor(-1.5, 0.8), shabby.sheeted_chair())
room.litter(on_floor(2.4, 1), shabby.loose_boards())
room.litter(on_floor(-0.5, 1.5), shabby.papers())
room.litter(on_floor(-1.9, 2.1), shabby.rubbish_bags())
room.litter(on_floor(1.5, 2), shabby.paint_tins(RUST))
room.litter(on_floor(0.5, 2.3), shabby.papers())
room.litter(on_floor(-0.9, 2.4), shabby.rubble())

room.cover(
    "FLOOR", shell.floor, chevron("#d9ab78", 46, 22), planks("#a87c62", breadth=48), diamonds("#efe8dc", "#c4c9d2")
)
room.cover(
    "CEILING",
    shell.ceiling,
    panels("#b9825a", size=(100, 90)),
    beamed(plain("#f6efe2"), IRON),
    bordered(slats("#ead2ac", pitch=26), WALNUT),
    anchor=(540, 130),
)
room.cover(
    "CENTER_PANEL",
    [shell.left, shell.back.part((-3.7, WALL_JOINT), (0, shell.height))],
    walling(panels(FOREST, size=(86, 142), margin=9), trim="#35705f"),
    walling(bricks("#c4745a", mortar="#d9a890"), trim="#7a6a80"),
    walling(slats("#d3a26e", pitch=14), trim=WALNUT),
    anchor=(350, 290),
)
for name, x, seed in (("BOOKSHELF_1", PANEL_X - 1.25, 6), ("BOOKSHELF_2", PANEL_X + 1.25, 13)):
    room.furnish(
        name,
        shell.back.against(x),
        storage.library_bookcase("#8a5a44", width=128, seed=seed),
        storage.open_bookcase(width=128, seed=seed),
        storage.arched_bookcase(NAVY, lining="#e8c890", width=130, seed=seed),
    )
room.furnish(
    "OFFICE_DESK",
    on_floor(DESK_X, DESK_Z),
    desks.pedestal_desk("#c27f4c", blotter=FOREST),
    desks.trestle_desk(OAK, blotter=NAVY),
    desks.retro_desk("#c98d58", blotter=IRON, fronts=(MUSTARD, FOREST)),
    icon_type="HAMMER",
)
room.furnish(
    "OFFICE_CHAIR",
    on_floor(DESK_X - 0.12, 0.8),
    office_chairs.executive_chair(COGNAC),
    office_chairs.ribbed_chair("#f3e6d4"),
    office_chairs.bankers_chair(FOREST, WALNUT),
    anchor=(350, 360),
)
room.furnish(
    "RUG",
    lying(DESK_X, 1.6),
    rugs.medallion_rug(400, 270, "#b8504c", "#3c4f80", accent="#f6dfb0"),
    architecture.quarter_circle_rug(6, 4, NAVY, MUSTARD, RUST, SAGE, "#e8d8bc"),
    rugs.braided_rug(440, 290, NAVY, "#efe2c8", "#8fa9cc", "#efe2c8"),
    anchor=(330, 580),
)
room.furnish(
    "CENTER_PIECE",
    shell.back.hung(PANEL_X, 1.84),
    framed(184, 122, architecture.BLUEPRINT_HOUSE, mount=3),
    architecture.cymbal_sculpture(),
    architecture.city_relief(),
    icon_type="FRAME",
)
room.furnish(
    "DESK_ACCESSORIES",
    on_desk(0, 0.1),
    [at(-88, 0, trinkets.model_house()), at(-36, 0, trinkets.pencil_pot(BRASS)), at(30, 0, trinkets.rolled_plans())],
    [at(-78, 0, trinkets.monitor()), at(-18, 0, steaming_cup(RUST)), at(44, 0, trinkets.pencil_pot(IRON))],
    [at(-104, 0, trinkets.globe()), at(-46, 0, trinkets.laptop()), at(40, 0, trinkets.hourglass())],
)
room.furnish(
    "FRAME_LIGHT",
    shell.back.hung(PANEL_X, 2.38),
    office_things.bar_picture_light(),
    office_things.spot_picture_light(),
    office_things.shell_picture_light(),
    anchor=(350, 130),
)
room.furnish(
    "DESK_LAMP",
    on_desk(0.68, 0.04),
    office_things.bankers_lamp(),
    office_things.jointed_lamp(MUSTARD),
    office_things.dome_lamp(RUST),
)
room.furnish(
    "DUSTBIN",
    on_floor(-0.45, 1.65),
    bins.wire_bin(),
    bins.pedal_bin(RUST),
    bins.woven_bin(),
)
room.furnish(
    "POT",
    on_floor(-2.68, 2.05),
    scaled(0.8, plants.paradise_plant(plants.pot(BRASS))),
    scaled(0.8, plants.monstera(plants.pot(IRON))),
    scaled(0.85, plants.fruit_tree(plants.zigzag_pot(band=NAVY), "#ff9a3c")),
)
room.cover(
    "RIGHT_WALL",
    [shell.right, shell.back.part((WALL_JOINT, 3.7), (0, shell.height))],
    pilastered(walling(stripes("#f3e2c2", "#f9eed8", pitch=30), dado=panels(FOREST), trim=FOREST), FOREST),
    pilastered(walling(trellis("#d5dde2", "#f3f5f4", pitch=40), dado=slats("#7f93ad"))),
    pilastered(walling(wallpaper("#cfdfc4", sprig(SAGE), pitch=46), dado=panels("#f6ecd8"), trim=WALNUT), WALNUT),
    anchor=(760, 290),
)
room.furnish(
    "VALANCE",
    on_floor(WINDOW_X - 0.01, 0.03, y=2.68),
    valances.arched_valance(306, FOREST),
    valances.cornice_valance(304, WALNUT),
    valances.pennant_valance(306, NAVY),
)
room.furnish(
    "WINDOW_REPAIR",
    shell.back.hung(WINDOW_X, 0.9),
    city_window(WALNUT, "arched"),
    city_window(IRON, "grid"),
    city_window(IVORY, "picture"),
    anchor=(1020, 260),
)
room.furnish(
    "CHANDELIER",
    shell.overhead(0.1, 1.75),
    lamps.shaded_chandelier(metal=BRASS),
    architecture.drum_chandelier(RUST),
    lamps.globe_chandelier(),
)
room.furnish(
    "CURTAIN",
    shell.back.hung(WINDOW_X, 0.05),
    curtains(262, 380, MUSTARD, breadth=62),
    curtains(262, 380, "#efe4d2", "straight", pattern=twinkle(IRON), breadth=62),
    curtains(262, 380, RUST, pattern=sprig("#f6d9a8"), breadth=62),
    anchor=(915, 300),
)
room.furnish(
    "CONSOLE",
    shell.back.against(CONSOLE_X),
    desks.turned_console([at(-40, 0, book_pile(NAVY, RUST, MUSTARD)), at(34, 0, trinkets.rolled_plans())], "#b06f44"),
    desks.plan_chest("#6f8fa8"),
    desks.sunray_console(FOREST),
)
room.furnish(
    "CONSOLE_LAMP",
    on_console(-0.44),
    office_things.shaded_lamp(round_vase(NAVY), lamps.lampshade(14, 27, 34, pleats=8)),
    office_things.shaded_lamp(trinkets.small_drum(RUST), lamps.lampshade(23, 24, 30)),
    office_things.shaded_lamp(jug(MUSTARD), lamps.bulb(0, -12, 18)),
)
room.furnish(
    "CONSOLE_ACCESSORIES",
    on_console(0.2),
    [at(-22, 0, trinkets.record_player(WALNUT)), at(32, 0, trinkets.photo_frame())],
    [at(-22, 0, trinkets.table_radio(RUST)), at(32, 0, trinkets.metronome())],
    [at(-24, 0, trinkets.model_house(NAVY)), at(36, 0, trinkets.small_drum())],
)
room.furnish(
    "WALL_PAINTING",
    shell.back.hung(CONSOLE_X, 1.68),
    framed(150, 108, architecture.BRIDGE, mount=2),
    [at(-42, 0, framed(76, 104, architecture.SHAPES, IRON)), at(42, 0, framed(76, 104, architecture.DRUM_KIT, IRON))],
    framed(112, 112, wall_art.SAILING, OAK, mount=9),
)
room.furnish(
    "SOFA_CHAIR",
    on_floor(2.15, 1.15, turn=-38),
    seating.wing_chair(RUST, cushion=MUSTARD),
    seating.club_sofa(COGNAC, 150, pillows=(CREAM,)),
    seating.spindle_sofa(MUSTARD, 128, pillows=(NAVY,), frame=WALNUT),
)
room.furnish(
    "SOFA_TABLE",
    on_floor(1.3, 2.15),
    tables.oval_table("#b06f44", 140, 80, 52, things=coffee_break(NAVY, MUSTARD)),
    tables.trunk_table(NAVY, 124, 66, 48, things=coffee_break(RUST, CREAM)),
    tables.pedestal_table(radius=54, height=52, things=coffee_break(FOREST, RUST)),
)
room.furnish(
    "SOFA_RUG",
    lying(1.5, 1.85),
    rugs.braided_rug(400, 290, SAGE, "#f6ecd8", "#e8d2a4", "#f6ecd8"),
    architecture.record_rug(RUST),
    rugs.kilim_rug(330, 250, "#d9785c", CREAM, NAVY, GOLD),
)
room.furnish(
    "SIDE_TABLE",
    on_floor(*SIDE_TABLE),
    tables.pedestal_table(radius=42, height=SIDE_TABLE_HEIGHT),
    architecture.drum_table(RUST, radius=42, height=SIDE_TABLE_HEIGHT),
    tables.oval_table(WALNUT, 92, 76, SIDE_TABLE_HEIGHT),
)
room.furnish(
    "TABLE_FLOWERPOT",
    on_side_table(0.1, 0.01),
    *scaled(
        0.72,
        plants.bouquet(glass_vase(), plants.tulip(RUST), plants.tulip(GOLD)),
        plants.bouquet(jug(IVORY), plants.daisy(GOLD)),
        plants.bouquet(round_vase(NAVY), plants.peony("#ffc9b8"), plants.peony(IVORY)),
    ),
)
room.furnish(
    "SIDE_TABLE_ACCESSORIES",
    on_side_table(-0.11, 0.1),
    at(0, 0, book_pile(FOREST, RUST), at(0, -16, trinkets.alarm_clock(BRASS)), scale=0.8),
    at(0, 0, at(-8, 0, trinkets.candle(26)), at(7, 2, trinkets.candle(16, MUSTARD))),
    scaled(0.8, trinkets.teapot(FOREST)),
)
room.furnish(
    "STANDING_LAMP",
    on_floor(3.2, 0.65),
    lamps.pleated_floor_lamp(),
    lamps.tripod_floor_lamp(wood=IRON),
    lamps.globe_floor_lamp(),
)
room.furnish(
    "MAGAZINE_STAND",
    on_floor(0.22, 2.25),
    scaled(0.8, office_things.sling_rack(COGNAC)),
    scaled(0.75, office_things.tiered_rack()),
    scaled(0.8, office_things.slatted_rack()),
)
room.furnish(
    "CLOCK",
    shell.back.hung(1.26, 2.3),
    clocks.pendulum_clock(WALNUT),
    clocks.drum_clock(),
    clocks.sunburst_clock(BRASS, WALNUT),
)

sheets = publish(room)
