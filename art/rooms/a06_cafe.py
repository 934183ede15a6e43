"""Rose's café: a sofa corner, a window on the street, and a counter full of cakes."""

from kit import CREAM, GOLD, HEART, at, path, row, scaled
from kit.furniture import bakery, bistro, cafe_signs, kitchenware, lamps, plants, seating, shop_fittings, tables
from kit.furniture.bakery import COCOA, CRUST, ICING, PISTACHIO
from kit.furniture.finishes import BRASS, COPPER, IRON, IVORY, OAK, STEEL, WALNUT
from kit.furniture.ornaments import glass_vase, jug, round_vase
from kit.furniture.plants import daisy, peony, tulip
from kit.furniture.shop_fittings import COUNTER_HEIGHT, SHELF_LEVELS, counter
from kit.furniture.trinkets import steaming_cup, teapot
from kit.furniture.wall_art import FERN, framed, ledge
from kit.room import METRE, Model, Room, Shell, Together, cutout, on_floor, publish, shabby
from kit.room.materials import beamed, blossom, bricks, chevron, diamonds, hexagons, panels, plain, planks, scales
from kit.room.materials import slats, sprig, stripes, terrazzo, tiles, walling, wallpaper
from kit.room.openings import broken_window
from kit.room.town import fanlit_window, street

MINT, BERRY, BUTTER, FOREST, DELFT, BLUSH = "#8fd0bc", "#d9526b", "#f7cf6e", "#3f8270", "#5f8cc8", "#f6b9b4"
WINDOW = (204, 216)
COUNTER = (1.44, 1.2)
SOFA_TABLE = (-2.25, 1.5)
TABLE_HEIGHT = 52

shell = Shell(width=7.2, height=3, old_walls=walling(bricks("#a98a78", "#b5a48f"), trim="#a08f7c"))
room = Room(6, shell)
back = shell.back
window_place = back.hung(-1.2, 0.8)


def on_counter(along):
    return on_floor(COUNTER[0] + along, COUNTER[1], y=COUNTER_HEIGHT / METRE)


def on_shelf(level):
    return back.hung(1.14, 1.26 + SHELF_LEVELS[level] / METRE)


def with_albert(shelves):
    top = row(42, scaled(0.75, bakery.bread_basket()), bakery.sourdough_starter(), bakery.croissant())
    return [shelves, at(0, -SHELF_LEVELS[-1], top)]


def panelling(pier, dado, trim):
    return Together(walling(pier, trim=trim), walling(dado, trim=trim))


def street_scene(width, height):
    return at(0, height / 2, street(width * 2.5, height * 2.5), scale=0.4)


def elevenses():
    return Model(cutout(steaming_cup(), -38, z=10), cutout(bakery.croissant(), 36, z=12))


def laid_for_tea(table, seat, china):
    return bistro.table_for_two(table, seat, scaled(0.8, teapot(china)), bakery.cupcake(ICING))


def laid_for_cake(table, seat, icing):
    return bistro.table_for_two(table, seat, steaming_cup(), bakery.cake(COCOA, icing), kitchenware.mug(CREAM))


room.fixture(window_place, broken_window(*WINDOW))
room.litter(back.hung(-3.6, 2.9), shabby.cobweb(110))
room.litter(on_floor(2.6, 0.1), shabby.rusty_stove())
room.litter(on_floor(-2.7, 0.6), shabby.sheeted_chair())
room.litter(on_floor(0.7, 0.6), shabby.cartons())
room.litter(on_floor(-1.2, 1.1), bistro.chair("#8f7b68", "#a39a86", "ladder").turned(30))
room.litter(on_floor(-0.4, 1.3), shabby.bucket_and_mop())
room.litter(on_floor(2.2, 1.7), shabby.rubbish_bags())
room.litter(on_floor(-1.9, 2), shabby.rubble())
room.litter(on_floor(0.9, 2.1), shabby.loose_boards())
room.litter(on_floor(-0.5, 2.5), shabby.papers())

room.cover(
    "FLOOR_REPAIR",
    shell.floor,
    planks("#c98f5e", across=True),
    chevron("#e0b583", breadth=44, pitch=22),
    terrazzo("#f3e2cc", BLUSH, MINT, CRUST, IVORY),
    anchor=(480, 570),
)
room.cover(
    "CEILING_REPAIR",
    shell.ceiling,
    beamed(plain("#fff1dc"), WALNUT, pitch=120),
    panels("#dff0e4", size=(70, 70), margin=6, motif=blossom("#b9dcc8")),
    slats("#ecc99a", pitch=26),
    anchor=(640, 130),
)
room.furnish(
    "WINDOW_REPAIR",
    window_place,
    fanlit_window(*WINDOW, FOREST, "picture", "round", street, rise=0.6),
    fanlit_window(*WINDOW, IVORY, "arched", "ogee", street, rise=0.6),
    fanlit_window(*WINDOW, WALNUT, "grid", "stepped", street, rise=0.6),
)
room.cover(
    "LEFT_WALLPAPER",
    [back.part((-3.6, 0), (0, 3)), shell.left],
    walling(bricks("#dd9273", "#f3dcc4")),
    walling(wallpaper("#fde6d8", at(0, 10, bakery.cupcake(BLUSH), opacity=0.55), pitch=58)),
    walling(wallpaper("#fbeab8", sprig("#ecd088"), pitch=44)),
    anchor=(220, 200),
)
room.cover(
    "RIGHT_WALLPAPER",
    [back.part((0, 3.6), (0, 3)), shell.right],
    walling(tiles("#fdf0dc", size=(40, 20), grout="#e6d0b4", stagger=0.5, variety=0.03)),
    walling(stripes("#c4e6d6", "#e4f5e8", pitch=34)),
    walling(wallpaper("#c6d9f2", blossom("#d9e6f8", "#a9c2e8"), pitch=48)),
    anchor=(950, 260),
)
room.cover(
    "FRONT_WALL_PANEL",
    [back.part((-0.44, 0.48), (0, 3)), back.part((-3.6, -0.44), (0, 0.74))],
    panelling(panels(FOREST, size=(140, 150)), panels(FOREST, size=(80, None)), FOREST),
    panelling(slats(BLUSH, pitch=14), slats(BLUSH, pitch=14), IVORY),
    panelling(chevron(OAK, breadth=35, pitch=18), planks(OAK, breadth=20), WALNUT),
    anchor=(640, 320),
)
room.furnish(
    "SOFA",
    on_floor(-2.62, 0.45),
    seating.club_sofa("#e0a040", 210, pillows=(FOREST, CREAM)),
    seating.shell_sofa("#5fb5a0", 210, pillows=(BLUSH, CREAM)),
    seating.spindle_sofa("#e07f80", 210, pillows=(CREAM, DELFT), frame=WALNUT),
)
room.furnish(
    "SOFA_TABLE",
    on_floor(*SOFA_TABLE),
    tables.oval_table(WALNUT, 130, 76, TABLE_HEIGHT, elevenses()),
    tables.pedestal_table(IVORY, COPPER, 56, TABLE_HEIGHT, elevenses()),
    tables.trunk_table(DELFT, 120, 64, TABLE_HEIGHT, elevenses()),
)
room.furnish(
    "SOFA_WALL_DECOR",
    back.hung(-2.6, 1.68),
    row(76, framed(68, 92, street_scene, IRON), framed(68, 92, FERN, IRON)),
    cafe_signs.plate_wall(BERRY, MINT, DELFT),
    [
        at(0, -20, ledge(130, row(40, teapot(BERRY), plants.succulent(), jug(DELFT)), wood=WALNUT)),
        at(0, 40, ledge(130, row(36, *map(kitchenware.crockery, (1, 2, 4))), wood=WALNUT)),
    ],
)
room.furnish(
    "SOFA_LAMP",
    on_floor(-3.36, 0.2),
    lamps.globe_floor_lamp(IRON),
    lamps.pleated_floor_lamp("#ffb9b0", COPPER),
    lamps.tripod_floor_lamp("#fff0c0", WALNUT),
)
room.furnish(
    "SOFA_FLOWER_POT",
    on_floor(*SOFA_TABLE, y=TABLE_HEIGHT / METRE),
    *scaled(
        0.62,
        plants.bouquet(jug(IVORY), peony(BERRY), peony(ICING)),
        plants.bouquet(glass_vase(), tulip(BERRY), tulip(BUTTER)),
        plants.bouquet(round_vase(BUTTER), daisy(IVORY, GOLD), daisy("#b79ae6", GOLD)),
    ),
)
room.furnish(
    "SOFA_PLANT",
    on_floor(-2.88, 1.75),
    scaled(0.85, plants.fruit_tree(plants.pot(FOREST), "#ff9a3c")),
    scaled(0.75, plants.paradise_plant(plants.zigzag_pot(IVORY, BERRY))),
    scaled(0.72, plants.monstera(plants.basket_pot())),
)
room.furnish(
    "WINDOW_SIDE_SEATING",
    on_floor(-1.12, 0.55),
    laid_for_tea(bistro.marble_table(BRASS), bistro.tub_chair(BERRY, BRASS), MINT),
    laid_for_tea(bistro.chequered_table(IVORY, MINT), bistro.chair(FOREST, BUTTER, "cross"), BERRY),
    laid_for_tea(bistro.draped_table(BUTTER), bistro.chair(DELFT, IVORY, "bentwood"), DELFT),
)
room.furnish(
    "MIDDLE_SEATING",
    on_floor(-0.66, 2.6),
    laid_for_cake(bistro.marble_table(IRON), bistro.chair("#8a5238", MINT, "bentwood"), ICING),
    laid_for_cake(bistro.draped_table("#f298a4", IVORY), bistro.chair(IVORY, BERRY, "heart"), PISTACHIO),
    laid_for_cake(bistro.chequered_table(OAK, BERRY), bistro.chair(OAK, DELFT, "ladder"), CREAM),
)
room.furnish(
    "HANG_LAMPS",
    [shell.overhead(-1.5, 0.6), shell.overhead(-0.7, 0.6)],
    lamps.dome_pendant(COPPER, drop=112),
    lamps.lantern_pendant(drop=100),
    lamps.woven_pendant(drop=104),
)
room.furnish(
    "FLOWER_POT_1",
    on_floor(0.03, 0.3),
    bistro.rose_standard(plants.pot(), peony(ICING)),
    bistro.milk_churn(STEEL, daisy(IVORY, GOLD)),
    bistro.flower_steps(IVORY, peony(BERRY), daisy(GOLD), peony("#b79ae6")),
)
room.furnish(
    "FLOWER_POT_2",
    shell.overhead(-2.9, 0.75),
    bistro.hanging_basket(OAK, peony(ICING)),
    bistro.macrame_planter(MINT, drop=32),
    bistro.hoop_planter(COPPER, daisy(IVORY, GOLD)),
)
room.furnish(
    "WALL_LOGO",
    back.hung(0.02, 1.95),
    cafe_signs.biscuit_sign(BERRY),
    cafe_signs.teapot_sign(FOREST),
    cafe_signs.neon_sign("#ff6f9f"),
    icon_type="FRAME",
)
room.cover(
    "R_DESIGNER_FLOOR",
    shell.floor_part((0.2, 3.6), (0, 2.2)),
    diamonds(IVORY, "#5f9a88", pitch=55),
    hexagons(IVORY, IVORY, BLUSH, MINT, radius=19),
    tiles(IVORY, size=(51, 55), grout=DELFT, motif=scaled(2, blossom(DELFT))),
    anchor=(900, 570),
)
room.furnish(
    "R_PLACE_COUNTER",
    on_floor(*COUNTER),
    counter(330, BERRY, panels(BERRY, size=(82, None), margin=9, motif=scaled(0.6, path(HEART, BLUSH))), IVORY),
    counter(330, MINT, scales("#6fc2ac"), OAK),
    counter(330, WALNUT, slats("#b97a4c", pitch=12), "#f6e6d0", emblem=scaled(0.62, cafe_signs.wheat_wreath(DELFT))),
)
room.furnish(
    "R_COUNTER_HEAD",
    back.hung(2.04, 2.82),
    shop_fittings.striped_awning(462, BERRY),
    shop_fittings.leafy_pergola(462, IVORY),
    shop_fittings.shingled_canopy(462, DELFT),
)
room.furnish(
    "R_TRACKING_LIGHTS",
    shell.overhead(1.8, 0.9),
    shop_fittings.light_track(300, IRON, "can"),
    shop_fittings.light_track(300, COPPER, "cone"),
    shop_fittings.light_track(300, BRASS, "ball", count=5),
)
room.furnish(
    "R_DISPLAY_COUNTER",
    on_counter(-0.68),
    bakery.cake_case(BRASS),
    bakery.cake_domes(BLUSH),
    bakery.pastry_tiers(),
)
room.furnish(
    "R_SHELVES",
    on_shelf(0),
    with_albert(shop_fittings.pipe_shelves(140, WALNUT)),
    with_albert(shop_fittings.arched_shelves(140, IVORY, "#f0a9a4")),
    with_albert(shop_fittings.frilled_shelves(140, OAK, IVORY)),
)
room.furnish(
    "R_MENU_BOARD",
    back.hung(2.3, 1.62),
    cafe_signs.chalk_menu(),
    cafe_signs.clipboard_menu(WALNUT),
    cafe_signs.scroll_menu(COCOA),
    icon_type="FRAME",
)
room.furnish(
    "R_PENDANTS",
    [back.hung(x, 2.62) for x in (1.76, 2.3, 2.84)],
    shop_fittings.jar_pendant(44, "#ffb75e"),
    shop_fittings.teacup_pendant(46, BERRY),
    shop_fittings.whisk_pendant(40, COPPER),
    behind="R_COUNTER_HEAD",
)
room.furnish(
    "R_COFFEE_MACHINE",
    on_counter(0.84),
    scaled((1.4, 1.2), kitchenware.espresso_machine(FOREST)),
    scaled(1.2, kitchenware.lever_machine()),
    scaled(1.2, kitchenware.filter_machine(BERRY)),
)
room.furnish(
    "R_MIXER",
    on_counter(0.4),
    bakery.stand_mixer(MINT),
    bakery.blender(BUTTER),
    bakery.crank_mixer(DELFT),
)
room.furnish(
    "R_FOOD_JAR",
    on_shelf(1),
    row(38, *map(bakery.cookie_jar, (BERRY, FOREST, BERRY))),
    row(40, *[bakery.cookie_jar(BRASS, round_bellied=True)] * 3),
    row(40, *map(bakery.cookie_crock, (DELFT, BUTTER, BERRY))),
)
room.furnish(
    "R_BILLING_COUNTER",
    on_counter(0),
    bakery.antique_register(),
    bakery.retro_register(BLUSH),
    bakery.tablet_register(IVORY),
)
room.furnish(
    "R_CUPS",
    on_shelf(0),
    row(38, *(bakery.teacup_stack(colour, BUTTER, colour) for colour in (MINT, BERRY, DELFT))),
    row(42, *(bakery.mug_pyramid(colour, IVORY, BUTTER) for colour in (MINT, BERRY, DELFT))),
    row(24, *(bakery.paper_cups(colour, 2 + i % 3) for i, colour in enumerate((BERRY, CRUST, FOREST, CRUST, DELFT)))),
)
room.furnish(
    "R_FRIDGE",
    back.against(3.22),
    shop_fittings.rounded_cooler(MINT),
    shop_fittings.tall_cooler(BERRY),
    shop_fittings.icebox(OAK),
)
room.furnish(
    "R_RIGHTWALL_DECORATIVE",
    shell.right.hung(0.58, 1.95),
    cafe_signs.wheat_wreath(BERRY),
    at(0, -30, kitchenware.rail(120, kitchenware.hung_pan(20), kitchenware.whisk(), kitchenware.hung_pan(15))),
    scaled(0.9, cafe_signs.plate_wall(DELFT, BUTTER)),
)
room.furnish(
    "R_ORDER_HERE",
    back.hung(3.25, 1.98),
    cafe_signs.marquee_arrow(BERRY),
    cafe_signs.bell_sign(FOREST),
    cafe_signs.hanging_arrow(WALNUT),
    icon_type="FRAME",
)
room.furnish(
    "R_OFFER_STAND",
    on_floor(2.62, 1.95),
    cafe_signs.sandwich_board(OAK),
    cafe_signs.cupcake_board(ICING),
    cafe_signs.easel_board(DELFT),
)

sheets = publish(room)
