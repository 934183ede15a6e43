"""Isabella's bathroom: marble, brass, and a bath on a stage that looks out to sea."""

from kit import CREAM, GOLD, at, circle, dim, line, row, scaled, stroke
from kit.furniture import bins, chandeliers, couture, mirrors, plants, plumbing, poufs, rugs, toiletries, washstands
from kit.furniture.fancy_rugs import scalloped_rug
from kit.furniture.finishes import BRASS, COPPER, IRON, IVORY, OAK, STEEL, WALNUT
from kit.furniture.ornaments import glass_vase, round_vase
from kit.furniture.seating import legs
from kit.furniture.tables import pedestal_table
from kit.furniture.toiletries import bathrobe, brush_cup, cream_jar, flacon, perfume, pump_bottle, slippers
from kit.furniture.toys import rubber_duck
from kit.furniture.trinkets import candle
from kit.furniture.wall_art import framed
from kit.room import METRE, Model, Room, Shell, Together, cutout, cylinder, floor_shadow, lathe, lying, on_floor
from kit.room import publish, shabby
from kit.room.materials import blossom, bordered, chevron, diamonds, hexagons, marble, panels, plain, planks, scales
from kit.room.materials import terrazzo, tiles, trellis, twinkle, walling, wallpaper
from kit.room.openings import blind, broken_door, broken_window, door
from kit.room.town import bay, fanlit_window

LAGOON, AQUA, PEONY, POWDER, LILAC, PLUM = "#2f9aa4", "#a6dfdc", "#ec7f9c", "#fad0cf", "#c4aee6", "#7d5aa6"
MARBLE = "#faf3f0"
WINDOW = (116, 160)
VANITY_X = -1.15
BATH = (1.82, 0.85)
DECK = washstands.DECK_HEIGHT / METRE
TABLE_HEIGHT = 74

shell = Shell(
    width=6.4,
    old_walls=walling(plain("#bdb9a6"), dado=tiles("#9fb3a6", size=(32, 32), grout="#7f8578"), trim="#a5a08c"),
    old_floor=tiles("#a8a494", "#8b8f88", size=(50, 50), grout="#77706a"),
)
room = Room(7, shell, cleaning="CLEANING")
back = shell.back
door_place = shell.left.hung(1.1, 0)


def at_windows(height):
    return [back.hung(x, height) for x in (1.34, 2.3)]


def on_vanity(along=0, z=0.3):
    return on_floor(VANITY_X + along, z, y=washstands.HEIGHT / METRE)


def on_shelf(level):
    return back.hung(-2.68, 1.36 + level * washstands.SHELF_GAP / METRE)


def beside_basin(left, right):
    return Together(row(21, *left), row(21, *right))


def flowers(vase, companion, *blooms):
    return [at(-12, 0, plants.bouquet(vase, *blooms), scale=0.68), at(32, 0, companion)]


def tiled_wall(paper, tile):
    return walling(paper, dado=tile, dado_height=150)


def fan(colour):
    return [at(0, 12, line("M0 0V-20", colour, 1.8), turn=turn) for turn in range(-50, 51, 25)]


def bubbles(colour):
    return [circle(*spot, "none", **stroke(colour, 1.6)) for spot in ((0, 8, 6), (5, -7, 3.6), (0, -17, 2))]


def side_table(*parts):
    things = [cutout(toiletries.sketchbook(PEONY), -8, TABLE_HEIGHT), cutout(candle(16), 18, TABLE_HEIGHT, 8)]
    return Model(parts, things)


def old_bath():
    return [plumbing.drained_bath("#b9b2a0"), at(30, -82, rubber_duck())]


room.fixture(door_place, broken_door())
for place in at_windows(1.2):
    room.fixture(place, broken_window(*WINDOW))
room.litter(back.hung(-3.2, 2.8), shabby.cobweb())
room.litter(on_floor(-1.2, 0.4), shabby.stepladder())
room.litter(on_floor(1.7, 0.7), old_bath())
room.litter(on_floor(-2.3, 1), shabby.bucket_and_mop())
room.litter(on_floor(0, 1.1), shabby.rubbish_bags())
room.litter(on_floor(-1.2, 1.9), shabby.rubble())
room.litter(on_floor(1.9, 2), shabby.paint_tins())
room.litter(on_floor(0.4, 2.3), shabby.papers())

room.cover(
    "CEILING",
    shell.ceiling,
    bordered(plain("#fff4ee"), BRASS, inset=30),
    panels("#e2f4f0", size=(96, 80), motif=blossom(AQUA)),
    wallpaper("#e4d9f6", twinkle(GOLD), pitch=52),
    anchor=(480, 130),
)
room.cover(
    "FLOOR",
    shell.floor,
    diamonds(MARBLE, LAGOON, pitch=80, inset=0.32),
    hexagons(MARBLE, MARBLE, POWDER, "#f3e0dc", radius=30, grout="#dcc0a0"),
    marble("#e9e0f0", PLUM, size=120),
    anchor=(640, 570),
)
room.cover(
    "WALLPAPER",
    shell.walls,
    tiled_wall(wallpaper("#f9c9c4", fan("#fde9dc"), pitch=48), tiles(MARBLE, size=(44, 22), grout=POWDER, stagger=0.5)),
    tiled_wall(trellis("#bfe6e0", "#e9f8f2", pitch=44), tiles("#6cc0bc", size=(18, 62))),
    tiled_wall(wallpaper("#d9c9f0", bubbles("#f4ecfd"), pitch=52), panels(MARBLE, size=(76, None))),
    anchor=(680, 260),
)
room.furnish(
    "VANITYBASE",
    back.against(VANITY_X),
    washstands.cabriole_washstand(IVORY, top=POWDER),
    washstands.plinth_washstand(PEONY, MARBLE),
    washstands.console_washstand(WALNUT, MARBLE),
    icon_type="HAMMER",
)
room.cover(
    "VANITYWALL",
    back.part((VANITY_X - 0.92, VANITY_X + 0.92), (0, 2.79)),
    bordered(scales(LAGOON, radius=17), BRASS, inset=3),
    bordered(marble("#fbe4e0", PEONY, size=140), COPPER, inset=3),
    bordered(chevron(PLUM, breadth=34, pitch=17), BRASS, inset=3),
    anchor=(470, 230),
)
room.furnish(
    "WASHBASIN",
    on_vanity(),
    plumbing.shell_basin(IVORY),
    plumbing.bowl_basin(AQUA),
    plumbing.faceted_basin(PEONY),
    icon_type="TOOLBOX",
)
room.furnish(
    "FAUCET",
    on_vanity(0.3),
    plumbing.swan_tap(),
    plumbing.arched_tap(COPPER),
    plumbing.square_tap(STEEL),
    icon_type="TOOLBOX",
)
room.furnish(
    "DRAWER",
    on_floor(VANITY_X, washstands.DEPTH / METRE),
    washstands.drawers(AQUA, "framed", rows=2),
    washstands.drawers(POWDER, "fluted"),
    washstands.drawers(OAK, "cane"),
    icon_type="HAMMER",
)
room.furnish(
    "ACCESSORIES",
    [on_vanity(-0.55), on_vanity(0.64)],
    beside_basin((flacon(LILAC, 28), perfume(PEONY), cream_jar(IVORY)), (brush_cup(IVORY, PEONY), flacon(GOLD))),
    beside_basin((pump_bottle(LAGOON), pump_bottle(IVORY), cream_jar(AQUA)), (candle(20), perfume(LILAC))),
    beside_basin((brush_cup(BRASS, POWDER), cream_jar(LILAC), flacon(AQUA)), (pump_bottle(PEONY), cream_jar(CREAM))),
)
room.furnish(
    "DUSTBIN",
    on_floor(-2.12, 0.62),
    bins.wire_bin(BRASS),
    bins.pedal_bin(AQUA, BRASS),
    bins.wicker_bin(LILAC),
)
room.furnish(
    "MIRROR",
    back.hung(VANITY_X, 1.82),
    mirrors.baroque_mirror(),
    mirrors.flower_mirror(LAGOON),
    mirrors.fan_mirror(BRASS),
)
room.furnish(
    "SHELVES",
    on_shelf(0),
    washstands.glass_shelves(),
    washstands.corbel_shelves(IVORY),
    washstands.slung_shelves(OAK, PLUM),
)
room.furnish(
    "FLOWERPOT",
    on_shelf(1),
    flowers(round_vase(LAGOON), candle(14), plants.peony(IVORY), plants.peony(PEONY)),
    flowers(glass_vase(), flacon(POWDER), plants.tulip(PEONY), plants.tulip(IVORY)),
    flowers(plants.pot(IVORY, 36, 34), cream_jar(AQUA), plants.daisy(PLUM, GOLD), plants.daisy(GOLD)),
)
room.furnish(
    "TOWELS",
    on_shelf(0),
    row(46, toiletries.folded_towels(LAGOON, IVORY, AQUA), toiletries.folded_towels(PEONY, IVORY)),
    toiletries.rolled_towels(PEONY, IVORY, POWDER),
    row(44, toiletries.draped_towel(PLUM, GOLD), toiletries.folded_towels(IVORY, PLUM, POWDER)),
)
room.furnish(
    "WALLLAMPS",
    [back.hung(VANITY_X + side * 0.64, 1.85) for side in (-1, 1)],
    mirrors.shell_sconce(POWDER),
    mirrors.shaded_sconce(metal=COPPER),
    mirrors.globe_sconce(),
)
room.furnish(
    "CHANDELIER",
    shell.overhead(0.28, 1),
    chandeliers.empire_chandelier(),
    chandeliers.bubble_chandelier(AQUA, POWDER, LILAC),
    chandeliers.petal_chandelier(PEONY),
)
room.furnish(
    "WATER_CLOSET",
    back.against(-2.68),
    plumbing.close_coupled_toilet(IVORY, PEONY),
    plumbing.pull_chain_toilet(IVORY, WALNUT),
    plumbing.pod_toilet(IVORY, PLUM),
    anchor=(220, 410),
    icon_type="TOOLBOX",
)
room.furnish("DOOR", door_place, door(LAGOON), door(PEONY, "glazed", view=bay), door(OAK, "barn"))
room.furnish(
    "SLIPPER",
    on_floor(0.6, 2.25),
    slippers(PEONY, toiletries.pompom(IVORY)),
    slippers(LAGOON, toiletries.bow(GOLD)),
    slippers(IVORY, toiletries.rabbit_ears(IVORY)),
)
room.furnish(
    "POUF",
    on_floor(-1.62, 2.25),
    poufs.round_ottoman(PEONY),
    poufs.fringed_pouf(LAGOON),
    poufs.cross_leg_ottoman(PLUM),
)
room.furnish(
    "RUG",
    lying(0.1, 2.25),
    scalloped_rug(384, 168, "#f5a9b4"),
    rugs.braided_rug(370, 170, LAGOON, IVORY, AQUA, IVORY),
    rugs.medallion_rug(340, 165, "#a488d0", PLUM),
)
room.furnish(
    "WINDOWS",
    at_windows(1.2),
    fanlit_window(*WINDOW, IVORY, "arched", "round", bay),
    fanlit_window(*WINDOW, LAGOON, "leaded", "ogee", bay),
    fanlit_window(*WINDOW, BRASS, "grid", "stepped", bay),
)
room.furnish(
    "DECKBASE",
    back.against(1.75),
    washstands.deck("M-217 0H217V236H-90Q-217 236 -217 120Z", MARBLE, marble(MARBLE, BRASS, size=110)),
    washstands.deck("M-217 0H217V230H-217Z", OAK, planks(OAK, breadth=20, across=True), dim(OAK, 0.1)),
    washstands.deck("M-217 0H217V236H-150L-217 170Z", LILAC, terrazzo(MARBLE, PLUM, PEONY, GOLD)),
    anchor=(930, 540),
)
room.furnish(
    "BATHTUB",
    on_floor(*BATH, y=DECK),
    plumbing.clawfoot_bath("#f08fa4"),
    plumbing.slipper_bath(COPPER),
    plumbing.fluted_bath("#5fbcbc"),
    icon_type="TOOLBOX",
)
room.furnish(
    "WINDOWBLINDS",
    at_windows(1.2 + WINDOW[1] / METRE),
    blind(122, 52, LAGOON, accent=GOLD),
    blind(122, 40, PEONY, "scalloped"),
    blind(122, 56, IVORY, "slatted", accent=PLUM),
)
room.furnish(
    "TUBFILLER",
    on_floor(BATH[0] - 1, BATH[1], y=DECK),
    plumbing.telephone_filler(BRASS),
    plumbing.gooseneck_filler(BRASS),
    plumbing.waterfall_filler(STEEL),
    icon_type="TOOLBOX",
)
room.furnish(
    "SIDETABLE",
    on_floor(2.76, 1.3, y=DECK),
    side_table(pedestal_table(radius=32, height=TABLE_HEIGHT)),
    side_table(floor_shadow(50, 50, 25), lathe([(20, 0), (29, 24), (29, 50), (26, TABLE_HEIGHT)], LAGOON, cap=IVORY)),
    side_table(floor_shadow(50, 50, 25), legs(26, 26, 66, BRASS, 9, 4), cylinder(32, (66, TABLE_HEIGHT), PLUM)),
)
room.furnish(
    "BATHROBE",
    shell.right.hung(0.75, 2.2),
    bathrobe(IVORY, LAGOON),
    bathrobe(PEONY, POWDER, "feathered"),
    bathrobe(LAGOON, GOLD, "kimono", motif=blossom(POWDER)),
)
room.furnish(
    "WALLPAINTING",
    back.hung(0.36, 1.6),
    framed(100, 126, couture.fashion_plate(couture.ball_gown(LAGOON, AQUA), POWDER)),
    framed(104, 104, couture.still_life(rubber_duck(), PLUM), COPPER),
    framed(120, 92, couture.still_life(couture.stiletto(PEONY), AQUA), IRON),
)
room.furnish(
    "PLANT",
    on_floor(0.14, 0.42),
    scaled(0.85, plants.palm(plants.pot(BRASS))),
    scaled(0.8, plants.monstera(plants.zigzag_pot(POWDER, PEONY))),
    scaled(0.82, plants.paradise_plant(plants.pot(IVORY))),
)

sheets = publish(room)
