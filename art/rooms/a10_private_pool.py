"""Sandra's pool house: a bright, friendly swimming school with a snack bar."""

from kit import CREAM, GOLD, WHITE, at, circle, line, row, scaled, stroke
from kit.furniture import appliances, home_cinema, plants, pools, poufs, seaside, seating, sunbathing
from kit.furniture.bakery import blender, cookie_jar
from kit.furniture.finishes import BRASS, IVORY, OAK, STEEL
from kit.furniture.kitchen_units import Joinery, larder, wall_units
from kit.furniture.kitchenware import fruit_bowl
from kit.furniture.playroom import trophy
from kit.furniture.refreshments import JUICES, coconut, cooler, melon_slice, pineapple, pitcher, sandwich, sundae, tray
from kit.furniture.seaside import CORAL, LAGOON, MARINE, SUN, dangling, garland, scallop, starfish, wavelet
from kit.furniture.shop_fittings import COUNTER_HEIGHT, counter
from kit.furniture.toiletries import folded_towels, pump_bottle
from kit.furniture.toys import beach_ball, rubber_duck, toy_boat, toy_fish
from kit.furniture.wall_art import SAILING, framed
from kit.room import METRE, Model, Room, Shell, cutout, decal, lying, on_floor, publish, shabby
from kit.room.materials import beamed, diamonds, faced, hexagons, panels, plain, planks, scales, slats, stripes
from kit.room.materials import terrazzo, tiles, walling, wallpaper
from kit.room.openings import broken_window, curtains, window
from kit.room.vistas import palm_garden

MINT, SKY, PEACH, SAND = "#9fe0cf", "#a9d8f5", "#ffd2b0", "#f6e2c0"
WINDOW, WINDOW_X, SILL = (370, 290), -1.45, 0.62
BAR_WIDTH, BAR_X = 260, 2.62
POOL, POOLSIDE = pools.Pool(width=520, length=440), lying(0, -0.35)
TABLE_X, TABLE_Z = -1.3, -1.35
JOINERY = (Joinery(MINT, "framed", IVORY), Joinery(IVORY, "cane", OAK), Joinery(SKY, "fluted", IVORY))

old_tiles = tiles("#aab8b0", size=(40, 40), grout="#8f9288", variety=0.14)
shell = Shell(
    width=8.8,
    height=2.95,
    recess=3,
    old_walls=walling(plain("#c4bfa8"), dado=old_tiles, trim="#a8a592"),
    old_floor=tiles("#a89c8c", size=(90, 90), grout="#857a70", variety=0.12),
)
room = Room(10, shell, cleaning="CLEANING")
back = shell.back


def wall_finishes(*uppers):
    """One band of tiles runs round the room and ties together whichever papers are chosen."""
    return [walling(upper, dado=scales(LAGOON, 17)) for upper in uppers]


def side_walls():
    bubbles = [circle(x, y, radius, "none", **stroke(WHITE, 2)) for x, y, radius in ((0, 0, 9), (15, -14, 4))]
    return wall_finishes(wallpaper(MINT, bubbles, 80), stripes(PEACH, CREAM, 70), slats(SKY, 30))


def in_kitchen(x, height=0):
    """The units are seen from their left, so each stands a hair in front of its neighbour to the right."""
    return back.against(x, height).moved(z=shell.width / 2 - x)


def snack_bar(colour, front, splashback, top):
    wall = decal(faced(BAR_WIDTH + 14, 226, splashback))
    return Model(wall, counter(BAR_WIDTH, colour, front, top, depth=76).moved(z=45))


def on_bar(*things):
    return row(56, *things)


def top_box(joinery, ornament):
    return Model(wall_units(joinery, 120, height=52), cutout(ornament, y=60, z=26))


def tiled_pool(coping, joint, lining, frieze, markings):
    return Model(POOL.coping(coping, joint), POOL.basin(lining, frieze, markings))


room.fixture(back.hung(WINDOW_X, SILL), broken_window(*WINDOW))
drained = POOL.basin(shabby.worn(old_tiles, seed=3, masonry=True))
room.fixture(POOLSIDE, Model(POOL.coping("#b5ab9c", "#857a70"), drained, POOL.pond_life()))
room.litter(back.hung(-4.4, 2.85), shabby.cobweb(130))
room.litter(on_floor(3.5, -2.2), shabby.rusty_stove())
room.litter(on_floor(1.2, -2.1), shabby.stepladder())
room.litter(on_floor(-3, -1.9), shabby.cartons())
room.litter(on_floor(-0.9, -1.4), shabby.loose_boards())
room.litter(on_floor(2.3, -1), shabby.rubbish_bags())
room.litter(on_floor(-3.1, 0.9), shabby.sheeted_chair())
room.litter(on_floor(2.6, 0.8), shabby.bucket_and_mop())
room.litter(on_floor(-2.4, 1.8), shabby.rubble())
room.litter(on_floor(2.6, 1.7), shabby.paint_tins())

room.cover(
    "CEILING",
    shell.ceiling,
    beamed(planks("#d8f1f2", 50), IVORY),
    beamed(slats("#f0cf9f", 30), OAK, pitch=260),
    panels("#e4f0fb", size=(165, 150)),
    anchor=(640, 130),
)
room.cover(
    "FLOOR",
    shell.floor,
    diamonds(SAND, CORAL, pitch=104, inset=0.24),
    planks("#dfae78", 44, 300, across=True),
    tiles(IVORY, "#bfe2ee", size=(88, 88), grout="#c9d4dc"),
    anchor=(1020, 520),
)
room.cover("LEFT_WALLPAPER", shell.left, *side_walls(), anchor=(100, 280))
room.cover(
    "FRONT_WALLPAPER",
    back,
    *wall_finishes(
        wallpaper("#c9f0e4", wavelet(WHITE), 64),
        wallpaper("#ffe6c4", scallop("#ffcfae", 11), 70),
        stripes("#e9f5fd", SKY, 70),
    ),
    anchor=(820, 240),
)
room.furnish(
    "PAINTING1",
    back.hung(-3.68, 2.22),
    framed(140, 112, seaside.ISLAND, OAK),
    framed(150, 100, seaside.WHALE, IVORY),
    framed(112, 120, seaside.SUNSET, BRASS),
)
room.furnish(
    "PAINTING2",
    shell.left.hung(-1.7, 1.95),
    framed(240, 140, SAILING, IVORY),
    row(130, framed(116, 150, seaside.REEF, OAK), framed(116, 150, seaside.SUNSET, OAK)),
    at(0, 0, seaside.surfboard(CORAL), turn=78, scale=1.6),
)
room.furnish(
    "CLOCK",
    back.hung(0.5, 2.1),
    seaside.lifebuoy_clock(CORAL),
    seaside.pace_clock(MARINE),
    seaside.helm_clock(),
    icon_type="FRAME",
)
room.furnish(
    "RELAXINGCHAIR",
    on_floor(-2.85, 1.15),
    sunbathing.egg_chair(IVORY, LAGOON, SUN),
    sunbathing.peacock_chair(CORAL, IVORY),
    sunbathing.papasan_chair(MARINE, SUN),
)
room.furnish(
    "PLANT",
    on_floor(0.48, -2.5),
    plants.palm(plants.zigzag_pot(IVORY, LAGOON)),
    plants.paradise_plant(plants.basket_pot()),
    plants.fruit_tree(plants.pot(MARINE)),
)
room.furnish(
    "TOWELSHELF",
    back.against(-3.68),
    seaside.towel_cubbies(IVORY, row(60, toy_boat(), rubber_duck())),
    seaside.towel_stand(OAK, row(60, plants.trailing_plant(), beach_ball())),
    seaside.towel_boat(MARINE),
)
room.cover("RIGHT_WALLPAPER", shell.right, *side_walls(), anchor=(1180, 280))
room.furnish(
    "WINDOW",
    back.hung(WINDOW_X, SILL),
    window(*WINDOW, IVORY, "arched", palm_garden),
    window(*WINDOW, OAK, "picture", palm_garden),
    window(*WINDOW, MARINE, "leaded", palm_garden),
)
room.furnish(
    "CURTAIN",
    back.hung(WINDOW_X, 0.1),
    curtains(436, 384, SUN, breadth=72),
    curtains(436, 384, LAGOON, "straight", pattern=starfish(IVORY, 6), breadth=76),
    curtains(436, 384, CORAL, "swagged", breadth=72),
    anchor=(620, 220),
)
room.furnish(
    "TV",
    shell.right.hung(-1.35, 1.95),
    home_cinema.slim_television(seaside.RACE, 230, 124),
    home_cinema.retro_television(seaside.REEF, CORAL, 230, 124),
    home_cinema.panelled_television(seaside.WHALE, OAK, 230, 124),
)
room.furnish(
    "SHACKS",
    [on_floor(TABLE_X + side * 0.98, -1.55, turn=20) for side in (-1, 1)],
    sunbathing.teak_lounger(CORAL),
    sunbathing.wicker_lounger(IVORY, LAGOON),
    sunbathing.wave_lounger(SUN, MARINE),
    icon_type="SOFA",
    anchor=(360, 400),
)
room.furnish(
    "TABLE",
    on_floor(TABLE_X, TABLE_Z),
    sunbathing.tray_table(LAGOON, radius=48),
    sunbathing.crate_table(OAK, radius=48),
    sunbathing.drum_stool(MARINE, radius=48),
)
room.furnish(
    "FOODTRAY",
    on_floor(TABLE_X, TABLE_Z, y=sunbathing.SIDE_TABLE / METRE),
    tray(IVORY, melon_slice(), pineapple(), melon_slice()),
    tray(CORAL, sandwich(), pitcher(SUN), sandwich()),
    tray(SUN, sundae(*JUICES[:3]), sundae(*JUICES[2:]), sundae(CREAM, *JUICES[1:3])),
)
room.furnish(
    "BINBAG",
    on_floor(2.8, 1.45),
    poufs.bean_bag(CORAL, line("M-80 -66H80M-80 -36H80M-80 -8H80", IVORY, 12)),
    poufs.frog_bean_bag("#7fd08a"),
    poufs.bean_bag(SUN, [at(x, y, starfish(IVORY, 8)) for x, y in ((-44, -18), (0, -10), (44, -20), (-4, -70))]),
)
room.furnish(
    "SIDETABLE",
    on_floor(2.4, 0.35),
    sunbathing.drum_stool(SUN, coconut(), cooler(JUICES[1])),
    sunbathing.tray_table(CORAL, pump_bottle(SUN), plants.succulent()),
    sunbathing.crate_table(IVORY, folded_towels(LAGOON, CORAL), cooler(JUICES[0])),
)
fishes = [dangling(toy_fish(hue), drop) for hue, drop in ((CORAL, 16), (SUN, 30), (LAGOON, 20))]
treasures = [dangling(charm, 16) for charm in (starfish(CORAL, 14), scallop(IVORY, 16), starfish(SUN, 14))]
room.furnish(
    "CEILINGDESIGN",
    [shell.overhead(x, -1.2) for x in (-3.3, -1.1, 1.1, 3.3)],
    garland(330, 26, [seaside.pennant(hue) for hue in seaside.TOWELS], count=10, cord=MARINE),
    garland(330, 14, fishes, count=6, cord=LAGOON),
    garland(330, 24, treasures, count=6, cord=OAK),
    anchor=(760, 130),
)
room.furnish(
    "CEILINGLIGHTS",
    [shell.overhead(x, 0.4) for x in (-1.62, -0.35, 1.15)],
    seaside.float_pendant(LAGOON, drop=66),
    seaside.shell_pendant(PEACH, drop=66),
    seaside.jellyfish_pendant("#f7a8d0", drop=66),
    anchor=(580, 140),
)
lanes = line("".join(f"M{x} -170V220M{x - 22} -170h44" for x in (-150, 0, 150)), MARINE, 14)
shoal = [at(x, y, toy_fish(hue), scale=(2.4, 3.4)) for x, y, hue in ((-120, -130, CORAL), (40, -70, SUN))]
room.furnish(
    "REPAIRSWIMMINGPOOL",
    POOLSIDE,
    tiled_pool(IVORY, SAND, tiles("#a9e6ee", size=(40, 38)), tiles(MARINE, IVORY, size=(12, 12)), lanes),
    tiled_pool("#f2a58a", IVORY, hexagons(MINT, "#c4f0e0", radius=24), scales(LAGOON, 12), shoal),
    tiled_pool(
        MARINE, IVORY, diamonds(IVORY, SKY, 56), wallpaper(MARINE, wavelet(WHITE), 32), pools.compass_rose(MARINE)
    ),
    icon_type="HAMMER",
)
room.furnish(
    "FIXSTAIRS",
    on_floor(0.95, POOLSIDE.z),
    POOL.ladder(STEEL),
    POOL.timber_steps(OAK),
    POOL.roman_steps(IVORY),
    icon_type="TOOLBOX",
)
duck = rubber_duck()
room.furnish(
    "RELEASEWATER",
    POOLSIDE,
    POOL.water("#2fc0e8", (pools.bird_float("#ff8fb0"), -110, 230), (beach_ball(), 120, 300)),
    POOL.water("#2fd0c0", (pools.swim_ring(CORAL), 90, 270), (duck, -130, 170), (duck, -70, 310)),
    POOL.water("#3f9ff0", (pools.bird_float(IVORY, GOLD), -20, 280), (pools.kickboard(SUN), -160, 130)),
    over="FIXSTAIRS",
    icon_type="TOOLBOX",
    anchor=(600, 570),
)
room.furnish(
    "KITCHENBASE",
    in_kitchen(BAR_X),
    snack_bar(CORAL, stripes(IVORY, CORAL, 40), tiles(IVORY, size=(34, 17), grout=MINT, stagger=0.5), OAK),
    snack_bar(OAK, slats(OAK, 14), hexagons(MINT, LAGOON, IVORY, radius=14), IVORY),
    snack_bar(SUN, scales(SUN), terrazzo(IVORY, CORAL, MARINE, SUN), IVORY),
    icon_type="HAMMER",
)
room.furnish(
    "CABINET1", in_kitchen(1.33), *(larder(joinery, 106, drawers=bool(i % 2)) for i, joinery in enumerate(JOINERY))
)
room.furnish(
    "CABINET2",
    in_kitchen(3.97, 1.96),
    *map(top_box, JOINERY, (scaled(0.8, trophy()), plants.herb(CORAL, 3), beach_ball())),
)
room.furnish(
    "FRIDGE",
    in_kitchen(3.97),
    appliances.retro_fridge(SUN),
    appliances.glazed_fridge(CORAL),
    appliances.double_fridge(),
    icon_type="TOOLBOX",
)
room.furnish(
    "BARSTOOL",
    [on_floor(x, -1.95) for x in (1.82, 2.36, 2.9)],
    seating.diner_stool(LAGOON, STEEL, height=78),
    seating.cane_stool(height=72),
    seating.round_stool(CORAL, IVORY, height=78),
)
for name, x, displays in (
    ("CABINET3", BAR_X - 0.45, ("glazed", "open", "closed")),
    ("CABINET4", BAR_X + 0.45, ("open", "closed", "glazed")),
):
    units = (wall_units(joinery, 126, display) for joinery, display in zip(JOINERY, displays))
    room.furnish(name, in_kitchen(x, 1.52), *units)
room.furnish(
    "ACCESSORIES",
    on_floor(BAR_X, back.corner.z + 0.3, y=COUNTER_HEIGHT / METRE),
    on_bar(blender(CORAL), pineapple(), fruit_bowl(LAGOON), row(18, *map(cooler, JUICES[:3]))),
    on_bar(trophy(), cookie_jar(SUN), pitcher(JUICES[1]), plants.herb(IVORY, 5)),
    on_bar(row(26, coconut(), coconut()), sundae(*JUICES[:3]), blender(MINT), melon_slice()),
)

sheets = publish(room)
