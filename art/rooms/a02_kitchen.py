"""James's kitchen: a retired chef's, with copper, herbs and room for company."""

from kit import CREAM, GOLD, RED, at, ball, circle, scaled
from kit.furniture import appliances, kitchenware, lamps, plants, seating
from kit.furniture.finishes import BRASS, COPPER, IRON, IVORY, OAK, STEEL, TERRACOTTA, WALNUT
from kit.furniture.kitchen_units import BAY, WORKTOP, Joinery, base_units, farmhouse_island, larder, panelled_island
from kit.furniture.kitchen_units import wall_units, waterfall_island
from kit.furniture.kitchenware import chopping_boards, crock, hung_pan, jars, knife, ladle, rail, spatula, whisk
from kit.furniture.wall_art import ledge
from kit.room import METRE, Model, Room, Shell, Together, box, cutout, on_floor, publish, shabby
from kit.room.materials import beamed, blossom, bricks, diamonds, hexagons, panels, plain, planks, scales, slats, sprig
from kit.room.materials import stripes, tiles, walling, wallpaper
from kit.room.openings import blind, broken_door, broken_window, door, window

SAGE, NAVY, TOMATO, BUTTER, MINT, MARBLE = "#8dba98", "#4f76a8", "#e8604f", "#f7d774", "#9fdccb", "#f8f1ea"
COTTAGE = Joinery(SAGE, "framed", top=OAK)
HARBOUR = Joinery(NAVY, "fluted", top=MARBLE)
BISTRO = Joinery("#fbeed6", "cane", top=WALNUT, metal=IRON)
COOKER_X, SINK_X, ISLAND = -1.15, 1.1, (0.22, 2.15)
WINDOW = (160, 176)
CUPBOARDS = (43, BAY, 70, 96, 66, 120, 22, BAY + 3)  # The oven, sink and dishwasher each cover one.
WORKTOP_Y = WORKTOP / METRE

shell = Shell(
    width=7,
    old_walls=walling(plain("#c4bf9f"), dado=tiles("#b4bba8", size=(36, 36), grout="#8f8c7c"), trim="#aaa189"),
    old_floor=tiles("#b0a48c", "#8c8478", size=(75, 75), grout="#6f6258"),
)
room = Room(2, shell)
window_place = shell.back.hung(SINK_X, 1.25)
door_place = shell.back.hung(2.9, 0)


def feature_wall(material, paint):
    """The right wall in a material of its own, and the others painted to go with it."""
    return Together(walling(material), walling(paint), walling(paint))


def upper_cabinets(joinery, display):
    return Together(wall_units(joinery, 160, display), wall_units(joinery, 68, display))


def planter(colour, *herbs):
    """A trough whose sides hide the pots."""
    row = [cutout(herb, x=(i - (len(herbs) - 1) / 2) * 30) for i, herb in enumerate(herbs)]
    return Model(row, box(len(herbs) * 30 + 8, (0, 24), (4, 14), colour, radius=2))


def laid_out(island, colour):
    food = Model(cutout(kitchenware.fruit_bowl(colour), x=14), cutout(kitchenware.loaf(), x=70, z=34))
    return Model(island, food.moved(y=WORKTOP))


def stocked(thing):
    return [ledge(150, at(-44, 0, thing), at(28, 0, jars(3))), at(0, -84, ledge(150, jars(5)))]


room.fixture(window_place, broken_window(*WINDOW))
room.fixture(door_place, broken_door())
room.litter(shell.back.hung(-3.5, 2.8), shabby.cobweb(110))
room.litter(on_floor(-1.1, 0.4), shabby.rusty_stove())
room.litter(on_floor(0.7, 0.6), shabby.cartons())
room.litter(on_floor(-2.6, 0.7), shabby.stepladder())
room.litter(on_floor(2.2, 1.1), shabby.rubbish_bags())
room.litter(on_floor(-0.2, 1.5), shabby.rubble())
room.litter(on_floor(-2, 1.9), shabby.bucket_and_mop())
room.litter(on_floor(1.3, 2.2), shabby.loose_boards())
room.litter(on_floor(-0.9, 2.4), shabby.paint_tins("#c9a85c"))

room.cover(
    "CEILING",
    shell.ceiling,
    beamed(plain("#fff4e0"), "#b57a4a", pitch=150),
    panels("#eef5f4", size=(80, 80), margin=6, motif=blossom("#c4dce0", heart=IVORY)),
    planks("#ecc795", breadth=26),
    anchor=(400, 130),
)
room.cover(
    "FLOOR",
    shell.floor,
    hexagons("#e0946c", "#e8a67c", "#d98a64", radius=36, grout="#f3dcc0"),
    tiles("#fbf1e0", "#8fb2c8", size=(75, 75), variety=0.03),
    diamonds("#f3e2c6", "#5f9484", pitch=75, inset=0.34),
)
room.furnish(
    "WINDOW",
    window_place,
    window(*WINDOW),
    window(*WINDOW, NAVY, "picture"),
    window(*WINDOW, "#c48f5c", "arched"),
)
room.furnish("DOOR", door_place, door(BUTTER, "glazed"), door(TOMATO), door(OAK, "barn"))
room.furnish(
    "PENDANTS",
    [shell.overhead(ISLAND[0] + offset, ISLAND[1]) for offset in (-0.52, 0, 0.52)],
    *scaled(
        0.85,
        lamps.dome_pendant(COPPER, drop=78),
        lamps.lantern_pendant(),
        lamps.woven_pendant(),
    ),
)
room.cover(
    "RIGHT_WALL",
    [shell.right, shell.left, shell.back],
    feature_wall(bricks("#d9856a"), plain("#fde8b4")),
    feature_wall(slats(OAK), stripes("#cfe6ee", "#e2f1f5", pitch=36)),
    feature_wall(wallpaper("#6fa88c", blossom(IVORY), pitch=44), wallpaper("#fbdcc8", sprig("#f0bfa4"))),
    anchor=(1190, 280),
)
room.furnish(
    "COUNTER",
    shell.back.against(0.265),
    *(base_units(joinery, *CUPBOARDS) for joinery in (COTTAGE, HARBOUR, BISTRO)),
)
room.furnish(
    "CABINET_UP",
    [shell.back.hung(-0.1, 1.52), shell.back.hung(1.98, 1.52)],
    upper_cabinets(COTTAGE, "glazed"),
    upper_cabinets(HARBOUR, "open"),
    upper_cabinets(BISTRO, "closed"),
    anchor=(625, 210),
)
room.furnish(
    "CABINET_SIDE",
    shell.back.against(-2.11),
    larder(COTTAGE),
    larder(HARBOUR, drawers=True),
    larder(BISTRO),
    behind="COUNTER",
)
room.furnish(
    "GAS_HOB",
    shell.back.against(COOKER_X),
    appliances.hob(IRON, 2, kitchenware.casserole(TOMATO), metal=BRASS),
    appliances.hob(STEEL, 3, kitchenware.kettle(BUTTER), metal=IRON, width=112),
    appliances.hob(CREAM, 2, kitchenware.casserole(COPPER), metal=COPPER, width=84),
)
room.furnish(
    "REFRIGERATOR",
    shell.back.against(-2.94),
    appliances.retro_fridge(TOMATO),
    appliances.double_fridge(),
    appliances.glazed_fridge(MINT),
    behind="CABINET_SIDE",
)
room.furnish(
    "WINDOW_BLINDS",
    shell.back.hung(SINK_X, 2.46),
    blind(164, 52, TOMATO, "scalloped"),
    blind(164, 62, IVORY, "slatted", accent=NAVY),
    blind(164, 62, BUTTER),
)
room.furnish(
    "MICROWAVE",
    shell.back.against(-2.11),
    appliances.microwave(CREAM, "retro"),
    appliances.microwave(STEEL),
    appliances.microwave(IRON, "drop"),
)
room.furnish(
    "SINK",
    shell.back.against(SINK_X),
    appliances.apron_sink(IVORY),
    appliances.double_sink(),
    appliances.apron_sink(COPPER, metal=IRON, hammered=True),
)
room.cover(
    "BACKSPLASH",
    shell.back.part((-1.75, 2.3), (WORKTOP_Y, 1.75)),
    tiles(IVORY, size=(30, 30), grout="#dcd0c4", motif=scaled(0.8, blossom("#8fb2e0")), variety=0.02),
    tiles("#fdf6ec", size=(36, 17), grout="#c4b8b4", stagger=0.5),
    scales("#6fbfb0"),
    anchor=(620, 320),
)
room.furnish(
    "OVEN",
    shell.back.against(COOKER_X),
    appliances.enamel_oven(CREAM),
    appliances.steel_oven(),
    appliances.double_oven(TOMATO),
)
room.furnish(
    "HOOD",
    shell.back.hung(COOKER_X, 1.7),
    appliances.bell_hood(COPPER, height=180),
    appliances.chimney_hood(height=180),
    appliances.mantel_hood(IVORY, height=180),
)
room.furnish(
    "DISHWASHER",
    shell.back.against(1.95),
    appliances.retro_dishwasher(CREAM),
    appliances.steel_dishwasher(),
    appliances.glazed_dishwasher(IRON),
)
room.furnish(
    "ISLAND",
    on_floor(*ISLAND),
    laid_out(panelled_island(COTTAGE._replace(colour="#fbeed6"), 250), NAVY),
    laid_out(waterfall_island(HARBOUR._replace(colour=OAK), 250), TOMATO),
    laid_out(farmhouse_island(Joinery("#5f9484", "flat", top=OAK), 250), IVORY),
)
room.furnish(
    "UTENSILS",
    [shell.back.hung(-0.1, 1.42), shell.right.hung(0.62, 1.85)],
    Together(rail(150, hung_pan(15), hung_pan(12), ladle(COPPER), whisk(), hung_pan(10)), stocked(crock(NAVY))),
    Together(rail(130, *map(knife, (48, 42, 36, 30)), whisk(), ladle(), colour=WALNUT), stocked(chopping_boards())),
    Together(rail(140, spatula(), ladle(OAK), hung_pan(14, TOMATO), whisk(), colour=IRON), stocked(crock(BUTTER))),
    anchor=(625, 310),
)
room.furnish(
    "COFFEEMAKER",
    on_floor(1.98, 0.3, y=WORKTOP_Y),
    kitchenware.espresso_machine(TOMATO),
    kitchenware.filter_machine(MINT),
    kitchenware.lever_machine(),
)
tomato = circle(0, 0, 2.8, ball(RED))
room.furnish(
    "KITCHEN_GARDEN",
    on_floor(ISLAND[0] - 0.42, ISLAND[1] + 0.1, y=WORKTOP_Y),
    [at(x, 0, plants.herb(TERRACOTTA, seed=x), scale=scale) for x, scale in ((-32, 0.85), (32, 0.85), (0, 1.05))],
    planter(OAK, plants.herb(OAK, 1), plants.herb(OAK, 2, fruit=tomato), plants.herb(OAK, 3)),
    [
        at(-30, 0, plants.succulent(TOMATO)),
        plants.herb(IVORY, 5, fruit=scaled(0.4, blossom("#c9a0f0"))),
        at(30, 0, plants.succulent(BUTTER)),
    ],
)
room.furnish(
    "BARSTOOL",
    [on_floor(ISLAND[0] + offset, 2.72) for offset in (-0.54, 0, 0.54)],
    seating.round_stool(TOMATO),
    seating.diner_stool(BUTTER),
    seating.cane_stool(),
)
room.furnish(
    "PLANT",
    on_floor(2.62, 2.1),
    plants.fruit_tree(plants.pot(), GOLD),
    plants.paradise_plant(plants.zigzag_pot(band=NAVY)),
    plants.palm(plants.basket_pot()),
)

sheets = publish(room)
