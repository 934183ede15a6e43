"""Rose's beach spa: a hut that opens onto the sand, where there is nothing to do but rest."""

from kit import CREAM, WHITE, at, circle, clipped, oval, rect, row, scaled, soft, solid
from kit.furniture import cabanas, loggia, mirrors, plants, plumbing, rugs, seating, spa, sunbathing, tables
from kit.furniture import toiletries, washstands
from kit.furniture.bakery import macaron
from kit.furniture.fancy_rugs import scalloped_rug, sunburst_rug
from kit.furniture.finishes import BRASS, COPPER, IVORY, OAK, RATTAN, STEEL, WALNUT
from kit.furniture.lamps import bulb, lampshade, tripod_floor_lamp
from kit.furniture.ornaments import round_vase
from kit.furniture.refreshments import coconut, cooler, ice_bucket, pineapple, pitcher
from kit.furniture.seaside import palm_tree, scallop, seagull, starfish
from kit.furniture.spa import BAMBOO, diffuser, frangipani, hot_stones
from kit.furniture.toiletries import bathrobe, folded_towels, pump_bottle, rolled_towels, slippers
from kit.furniture.trinkets import candle, steaming_cup, teapot
from kit.furniture.wall_art import sun_mirror
from kit.room import METRE, Model, Room, Shell, Together, box, cutout, decal, lying, on_floor, publish, shabby
from kit.room.camera import Layer, Place
from kit.room.materials import beamed, bricks, chevron, faced, hexagons, panels, planks, scales, slats, sprig, stripes
from kit.room.materials import terrazzo, walling, wallpaper
from kit.room.openings import curtains
from kit.room.vistas import beach

SEAFOAM, JADE, BLUSH, CORAL, LILAC = "#a8dfd0", "#4fb0a0", "#f9c6c0", "#f2907f", "#b9a2e0"
SAND, HONEY, DRIFTWOOD, AQUA = "#f4dcae", "#f2c265", "#cdb9a4", "#5fd4dc"
WIDTH, HEIGHT = loggia.OPENING
VANITY_X, LOUNGE_X = -3.22, 3.2

shell = Shell(
    width=8.4,
    height=3,
    recess=2.4,
    old_walls=walling(planks("#a9aca0", 34, 420, across=True), trim="#9a9080"),
    old_floor=planks("#a89478", 44),
    old_ceiling=planks("#a39a8c", 44),
)
room = Room(13, shell, cleaning="CLEANING")
back = shell.back
DOORWAY = back.hung(0, 0)
CABANA = Place(0.1, 0, -7.4, layer=Layer.HUNG)  # Hung, so that the doors and curtains come in front of it.


def through_doorway(*drawing):
    return clipped(rect(-WIDTH / 2, -HEIGHT, WIDTH, HEIGHT, 0, WHITE), drawing)


def sea_wall(material, coping, crest=None):
    """A quarter of the wall between the sand and the sea."""
    length = WIDTH / 4
    return [at(0, -58, crest), faced(length, 46, material), rect(-length / 2, -52, length, 8, 0, soft(coping))]


def sand_drift():
    dune = solid("M-110 0Q-60 -10 -30 -26Q0 -38 34 -20Q70 -6 120 0Q0 16 -110 0Z", "#dcc79c", rim=0.6)
    return [dune, at(26, -10, starfish("#c98a70", 9)), at(-44, -4, scallop(CREAM, 8))]


def wall_finishes():
    return (
        walling(wallpaper("#d4f0e0", scaled(1.5, sprig("#a8dcc4")), 72), dado=slats(BAMBOO, 13), trim=RATTAN),
        walling(wallpaper("#fde0d6", scallop(BLUSH, 12), 66), dado=panels(IVORY, size=(84, None))),
        walling(planks("#e6dcf6", 30, 900, across=True), dado=scales(LILAC, 16)),
    )


def side_walls():
    return (
        walling(slats(SEAFOAM, 22), dado=slats(BAMBOO, 13), trim=RATTAN),
        walling(stripes(BLUSH, "#fde9e0", 64), dado=panels(IVORY, size=(84, None))),
        walling(wallpaper("#d6c8f0", frangipani(), 84), dado=scales(LILAC, 16)),
    )


def on_vanity(x=0, z=0.26):
    return on_floor(VANITY_X + x, back.corner.z + z, y=washstands.HEIGHT / METRE)


def washstand(stand, colour, style):
    return Model(stand, decal(washstands.drawers(colour, style), z=washstands.DEPTH + 1))


def soap_dish(colour, *soaps):
    return [oval(0, -2, 22, 4, soft(colour)), at(0, -3, row(14, *map(macaron, soaps))), at(0, -11, macaron(CREAM))]


def tea_things(colour):
    return Model(cutout(teapot(colour), -18), cutout(steaming_cup(), 24, z=10))


def daybed(colour, *pillows):
    cushions = cutout(row(60, *map(seating.pillow, pillows)), y=62, z=-10)
    return Model(box(230, (0, 34), 90, RATTAN, radius=5), box(224, (34, 62), 86, colour, radius=12), cushions)


def robes(metal, colours, trim, **cut):
    return spa.robe_arm(metal, *(bathrobe(colour, trim, **cut) for colour in colours))


palms = [at(-196, -150, palm_tree(190, 44), scale=0.86), at(250, -150, palm_tree(170, -30), scale=0.7)]
rotten_fence = [at(x, -102, rect(-7, -40, 14, 40, 2, soft("#9a8570")), turn=x % 23 - 11) for x in range(-290, 300, 34)]
room.fixture(DOORWAY, through_doorway(beach(WIDTH, HEIGHT), palms, rotten_fence))
room.fixture(DOORWAY, loggia.driftwood_surround())
room.litter(back.hung(-4.2, 2.9), shabby.cobweb(120))
room.litter(on_floor(-0.9, -2), sand_drift())
room.litter(on_floor(3.2, -1.6), shabby.cartons())
room.litter(on_floor(-3.1, -1.3), shabby.stepladder())
room.litter(on_floor(1.2, -1), scaled(1.4, sand_drift()))
room.litter(on_floor(-1.6, 0.2), Model(shabby.carton(84), cutout(scaled(1.3, seagull()), y=63)))
room.litter(on_floor(2.5, 0.8), shabby.rubbish_bags())
room.litter(on_floor(0.4, 1), shabby.loose_boards())
room.litter(on_floor(-2.6, 1.4), shabby.bucket_and_mop())
room.litter(on_floor(-1, 2), sand_drift())
room.litter(on_floor(1.4, 2.3), sand_drift())

room.cover(
    "FLOOR",
    shell.floor,
    planks("#d49a6a", 40, 320),
    terrazzo("#fbeedc", BLUSH, SEAFOAM, SAND, DRIFTWOOD),
    chevron("#e2cdb0", 84, 40),
    anchor=(640, 560),
)
room.cover(
    "CEILING",
    shell.ceiling,
    beamed(slats(cabanas.STRAW, 16), WALNUT, pitch=210),
    beamed(planks("#fff4ea", 44), BLUSH),
    panels("#f3ecfb", size=(160, 140)),
    anchor=(640, 130),
)
room.cover("FRONT_WALL", back, *wall_finishes(), anchor=(980, 240))
room.cover("LEFSIDE_WALL", shell.left, *side_walls(), anchor=(90, 280))
room.cover("RIGHTSIDE_WALL", shell.right, *side_walls(), anchor=(1190, 280))
room.furnish(
    "OUTSIDE_WALL",
    [DOORWAY.moved(WIDTH * eighths / 8, 100) for eighths in (-3, -1, 1, 3)],
    sea_wall(slats(BAMBOO, 9), WALNUT),
    sea_wall(bricks(IVORY, DRIFTWOOD), CORAL, crest=plants.bush(13, 1, size=11, fruit=circle(0, 0, 3, CORAL))),
    sea_wall(hexagons(DRIFTWOOD, "#b9b0c4", SAND, radius=11), IVORY, crest=scallop(BLUSH, 12)),
)
room.furnish(
    "SHACK",
    CABANA,
    cabanas.thatched_cabana(slats(cabanas.STRAW, 12)),
    cabanas.striped_cabana(CORAL, stripes(CREAM, BLUSH)),
    cabanas.gabled_cabana("#6fb8e0", planks("#cfeaf7", 26, 400)),
    icon_type="HAMMER",
    anchor=(650, 230),
)
room.furnish(
    "WINDOW",
    DOORWAY,
    loggia.folding_doors(JADE, "louvred"),
    loggia.folding_doors(BLUSH, "paned"),
    loggia.folding_doors("#7fb8e6", "porthole"),
    anchor=(470, 280),
)
room.furnish(
    "FRAME",
    DOORWAY,
    loggia.bamboo_surround(BAMBOO),
    loggia.arched_surround(SAND, CORAL),
    loggia.fretted_surround(SEAFOAM, IVORY),
    anchor=(800, 150),
)
room.furnish(
    "CURTAIN",
    DOORWAY,
    curtains(676, 420, CREAM, breadth=66),
    curtains(676, 420, SEAFOAM, "straight", pattern=starfish(IVORY, 6), breadth=66),
    curtains(676, 420, BLUSH, pattern=frangipani(size=0.6), breadth=72),
    anchor=(870, 280),
)
room.furnish(
    "PLANT",
    on_floor(3.82, -0.1),
    plants.palm(plants.basket_pot()),
    plants.monstera(plants.zigzag_pot(IVORY, CORAL)),
    plants.paradise_plant(plants.pot(JADE)),
)
room.furnish(
    "SHACKITEM",
    CABANA.moved(y=cabanas.CABANA_FLOOR, z=90),
    daybed(IVORY, JADE, HONEY, CORAL),
    Model(sunbathing.deckchair(AQUA, IVORY, AQUA).moved(x) for x in (-52, 52)),
    cabanas.hammock(CORAL, seating.pillow(HONEY)),
    over="SHACK",
    icon_type="SOFA",
    anchor=(650, 330),
)
room.furnish(
    "BATHTUB",
    on_floor(-1.88, 2.05),
    spa.cedar_tub("#cf8a58", AQUA),
    spa.mosaic_tub(JADE, scales(SEAFOAM, 12), AQUA),
    spa.pebble_tub("#f2dcc4", "#7fd0f0"),
    icon_type="TOOLBOX",
)
room.furnish(
    "CARPET",
    lying(0.2, 1.05),
    rugs.braided_rug(470, 300, JADE, CREAM, SAND, CREAM),
    scalloped_rug(450, 280, BLUSH),
    rugs.kilim_rug(440, 270, CREAM, LILAC, JADE, HONEY),
    anchor=(720, 580),
)
room.furnish(
    "BATHROBE",
    shell.left.against(-0.15, 2.2),
    robes(BRASS, [SEAFOAM, IVORY], JADE),
    robes(COPPER, [HONEY, CORAL], IVORY, sleeves="kimono", motif=frangipani(size=0.5)),
    robes(STEEL, [BLUSH, AQUA], IVORY, sleeves="feathered"),
)
room.furnish(
    "SOFA",
    on_floor(LOUNGE_X, -1.92),
    seating.spindle_sofa(CREAM, 270, pillows=(JADE, CORAL), frame=BAMBOO),
    seating.shell_sofa(SEAFOAM, 270, pillows=(CORAL, CREAM)),
    seating.club_sofa(BLUSH, 270, pillows=(LILAC, HONEY), feet=OAK),
)
room.furnish(
    "LAMP", on_floor(1.95, -1.7), spa.column_lamp(HONEY), spa.arched_lamp(BLUSH), tripod_floor_lamp(wood=WALNUT)
)
room.furnish(
    "SPA_BED",
    on_floor(0.12, 0.8, turn=-8),
    spa.bamboo_bed(IVORY, JADE),
    spa.skirted_bed(SEAFOAM, CORAL),
    spa.shelved_bed(OAK, IVORY, LILAC),
)
room.furnish(
    "SINK_PLATFORM",
    back.against(VANITY_X),
    washstand(washstands.console_washstand(OAK, IVORY, WALNUT), OAK, "cane"),
    washstand(washstands.cabriole_washstand(SEAFOAM), SEAFOAM, "framed"),
    washstand(washstands.plinth_washstand(IVORY, DRIFTWOOD), IVORY, "fluted"),
    icon_type="HAMMER",
)
room.furnish(
    "FAN",
    shell.overhead(0, 0.2),
    spa.ceiling_fan(spa.palm_blade(JADE), WALNUT, bulb(0, 4, 14)),
    spa.ceiling_fan(spa.paddle_blade(RATTAN), BRASS, at(0, 18, lampshade(10, 24, 20, pleats=6)), count=4),
    spa.ceiling_fan(spa.palm_blade(HONEY), IVORY, at(0, 6, scallop(CREAM, 18), turn=180), count=7),
)
room.furnish(
    "TAP",
    on_vanity(0.28, 0.2),
    plumbing.square_tap(BRASS),
    plumbing.swan_tap(COPPER),
    plumbing.arched_tap(STEEL),
    icon_type="TOOLBOX",
)
room.furnish(
    "SINK",
    on_vanity(),
    plumbing.bowl_basin(JADE),
    plumbing.shell_basin(BLUSH),
    plumbing.faceted_basin(LILAC),
)
room.furnish(
    "SINK_DECOR",
    [on_vanity(-0.55, 0.3), on_vanity(0.6, 0.3)],
    Together(soap_dish(WALNUT, SEAFOAM, CORAL, HONEY), diffuser(JADE)),
    Together(at(0, -14, scallop(IVORY, 22), at(0, 14, soap_dish(IVORY, BLUSH, CORAL))), pump_bottle(SEAFOAM)),
    Together([folded_towels(LILAC), at(0, -11, soap_dish(BRASS, LILAC, AQUA))], row(14, candle(22), candle(14))),
    icon_type="BOX",
    anchor=(210, 310),
)
room.furnish(
    "RACK",
    shell.right.hung(-1.1, 0.85),
    spa.towel_ladder(JADE, CORAL),
    spa.towel_oar(SEAFOAM, CORAL),
    spa.towel_radiator(LILAC, HONEY),
    icon_type="HAMMER",
)
room.furnish(
    "SPEAKER",
    back.hung(3.93, 2.52),
    spa.box_speaker(WALNUT),
    spa.shell_speaker(CORAL),
    spa.porthole_speaker(AQUA),
    icon_type="TOOLBOX",
)
room.furnish(
    "JACUZZITABLE",
    on_floor(-0.68, 2.5),
    sunbathing.crate_table(BAMBOO, coconut(), pineapple(), radius=32),
    sunbathing.tray_table(CORAL, ice_bucket(), cooler(HONEY), radius=32),
    sunbathing.drum_stool(JADE, pitcher(SEAFOAM), cooler(CORAL), radius=32),
)
room.furnish(
    "SPATABLE",
    on_floor(-1.5, -0.75),
    sunbathing.drum_stool(RATTAN, diffuser(CORAL), hot_stones(), candle(24), radius=50),
    sunbathing.crate_table(IVORY, pump_bottle(CORAL), diffuser(JADE), toiletries.cream_jar(BLUSH), radius=50),
    sunbathing.tray_table(LILAC, candle(28), hot_stones(), toiletries.flacon(HONEY), radius=50),
)
room.furnish(
    "SPA_TROLLEY",
    on_floor(1.4, 2.45),
    spa.wicker_cart(WALNUT, rolled_towels(IVORY, JADE)),
    spa.tea_cart(BRASS, folded_towels(CORAL, IVORY, SEAFOAM)),
    spa.tiered_cart(SEAFOAM, rolled_towels(LILAC, IVORY)),
)
room.furnish(
    "CENTERTABLE",
    on_floor(2.95, -0.75),
    tables.oval_table(WALNUT, 150, 80, 52, tea_things(SEAFOAM)),
    tables.pedestal_table(radius=56, height=52, things=tea_things(CORAL)),
    tables.trunk_table(JADE, 140, 70, 52, tea_things(LILAC)),
)
room.furnish(
    "SLIPPER",
    on_floor(0.2, 2.5),
    slippers(JADE, frangipani(size=0.7)),
    slippers(CORAL, scallop(IVORY, 8)),
    slippers(LILAC, toiletries.pompom(IVORY)),
)
room.furnish(
    "WALLHANGING",
    back.hung(LOUNGE_X - 0.08, 1.72),
    spa.woven_plates(CORAL, IVORY, JADE),
    spa.shell_chime(scallop(IVORY), starfish(CORAL), scallop(SEAFOAM)),
    spa.macrame(IVORY, JADE),
    icon_type="FRAME",
)
room.furnish(
    "SINK_CARPET",
    lying(VANITY_X + 0.1, -1.25),
    rugs.kilim_rug(210, 130, CREAM, JADE, CORAL, HONEY),
    sunburst_rug(220, 140, CORAL, CREAM),
    rugs.braided_rug(220, 150, LILAC, IVORY),
)
room.furnish(
    "SPA_FLOWERSET",
    on_floor(2.55, 1.7),
    spa.flower_basin(COPPER, frangipani(size=1.2), plants.peony(CORAL)),
    plants.bouquet(round_vase(JADE), plants.peony(CORAL), frangipani()),
    scaled(0.85, spa.orchid("#f7a0c8")),
)
room.furnish(
    "MIRROR",
    back.hung(VANITY_X, 1.78),
    sun_mirror(42, RATTAN),
    mirrors.flower_mirror(CORAL),
    mirrors.arched_mirror(DRIFTWOOD),
)
room.furnish(
    "WALLLAMP",
    [back.hung(VANITY_X + side * 0.68, 1.85) for side in (-1, 1)],
    mirrors.shaded_sconce(HONEY, WALNUT),
    mirrors.shell_sconce(CREAM),
    mirrors.globe_sconce(),
)

sheets = publish(room)
