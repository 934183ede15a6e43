"""The attic of Sandra's twins: two of everything, in sweet-shop colours."""

from kit import CREAM, HEART, WHITE, at, circle, path, row, scaled, shadow
from kit.furniture import beds, headboards, murals, nursery_lamps, play_rugs, playroom, poufs, seating, toys, wardrobes
from kit.furniture.celestial import planet
from kit.furniture.finishes import IVORY, OAK
from kit.furniture.nursery_lamps import mobile
from kit.furniture.toys import CANDY, CORAL, LILAC, MINT, SKY, SUN, cloud, smiling_face, toy_star
from kit.furniture.wall_art import ledge
from kit.room import METRE, Room, Together, lying, on_floor, publish, shabby
from kit.room.attic import Attic
from kit.room.materials import beamed, blossom, hexagons, pilastered, planks, slats, stripes, tiles, twinkle, walling
from kit.room.materials import wallpaper
from kit.room.openings import broken_window, sunlit, window

PINK = "#ffa9c0"
BEDS_X, WINDOW_X, CABINET_X, WALL_JOINT = -0.9, 1.72, -3.14, 0.5
TWIN_BEDS = (BEDS_X - 0.72, BEDS_X + 0.72)
SIDE_TABLES = (BEDS_X - 1.42, BEDS_X)
WINDOW = (236, 236)

faded_paper = walling(wallpaper("#b9bcae", blossom("#aaa898", "#b5a284")), trim="#aaa08f")
shell = Attic(width=7.4, height=2.85, old_walls=faded_paper)
room = Room(5, shell)


def twins(build, first, second):
    """One of a kind for each child, in that child's colour."""
    return Together(build(first), build(second))


def picket_bed(colour):
    return beds.childs_bed(beds.picket_footboard(CREAM), CREAM, colour, blossom(WHITE), toys.teddy())


def cloud_bed(colour):
    return beds.childs_bed(beds.cloud_footboard("#fdf8ff", smiling_face()), OAK, colour, toy_star(7), toys.bunny())


def car_bed(colour):
    spot = circle(0, 0, 7, colour)
    return beds.childs_bed(beds.car_footboard(colour), colour, "#fff0c8", spot, toys.toy_dinosaur())


def on_the_floor(pitch, *things):
    return row(pitch, *([shadow(0, 0, pitch * 0.45, 5, softness=3), thing] for thing in things))


def sunny_window(colour, style):
    return sunlit(window(*WINDOW, colour, style), WINDOW[0], sill_height=112)


room.fixture(shell.back.hung(WINDOW_X, 0.75), broken_window(*WINDOW))
room.litter(shell.back.hung(-3.7, 1.9), shabby.cobweb())
room.litter(on_floor(-0.1, 0.5), shabby.cartons())
room.litter(on_floor(2.9, 0.6), shabby.stepladder())
room.litter(on_floor(-2, 0.8), beds.old_mattress())
room.litter(on_floor(1.5, 1), shabby.loose_boards())
room.litter(on_floor(0.7, 2), shabby.bucket_and_mop())
room.litter(on_floor(-0.5, 1.3), at(0, -16, toys.teddy("#a8927c"), turn=-78))
room.litter(on_floor(-1.9, 2.1), shabby.paint_tins(CORAL))
room.litter(on_floor(1.9, 2.1), shabby.rubbish_bags())
room.litter(on_floor(0.3, 2.5), shabby.papers())

room.cover(
    "FLOOR_TILES",
    shell.floor,
    planks("#ecc795"),
    tiles("#fdf0dc", "#c9ead8", size=(80, 80)),
    hexagons("#fbeedd", "#fbeedd", "#f9d5cc", "#d2e6f6", radius=42),
)
room.cover(
    "WALL_L",
    shell.under_eaves(shell.left, shell.back.part((-3.7, WALL_JOINT), (0, shell.height))),
    walling(murals.balloon_sky),
    walling(murals.pastel_peaks),
    walling(murals.under_the_sea),
)
room.furnish(
    "BED",
    [on_floor(x, 0.06) for x in TWIN_BEDS],
    twins(picket_bed, PINK, SKY),
    twins(cloud_bed, LILAC, MINT),
    twins(car_bed, CORAL, SKY),
    anchor=(350, 480),
)
room.furnish(
    "HEADBOARD",
    [shell.back.against(x) for x in TWIN_BEDS],
    twins(headboards.house_headboard, CORAL, "#4fa8e0"),
    twins(headboards.rainbow_headboard, PINK, SKY),
    twins(headboards.castle_headboard, LILAC, MINT),
    anchor=(610, 360),
)
for number, x, colour in zip((1, 2), SIDE_TABLES, (CORAL, SKY)):
    room.furnish(
        f"SIDE_TABLE_{number}",
        shell.back.against(x),
        wardrobes.drawer_nightstand(CREAM, fronts=(SUN, colour), legs=OAK),
        wardrobes.toadstool_nightstand(colour),
        wardrobes.block_nightstand(SUN, colour),
    )
BEDSIDE = [on_floor(x, 0.19, y=wardrobes.NIGHTSTAND_HEIGHT / METRE) for x in SIDE_TABLES]
room.furnish(
    "TABLE_LAMP_1",
    BEDSIDE[0],
    nursery_lamps.toadstool_lamp(),
    nursery_lamps.bunny_lamp(),
    nursery_lamps.lighthouse_lamp(),
)
room.furnish(
    "TABLE_LAMP_2",
    BEDSIDE[1],
    nursery_lamps.scalloped_lamp(),
    nursery_lamps.crescent_lamp(),
    nursery_lamps.rocket_lamp(),
)
stars = [at(x, y, toy_star(8, CREAM)) for x, y in ((-42, -18), (0, -10), (42, -18), (-2, -70))]
room.furnish(
    "BEAN_BAG",
    on_floor(-2.3, 2.2),
    *scaled(0.76, poufs.frog_bean_bag("#8fd46f"), poufs.bean_bag(SUN, stars), poufs.football_bean_bag("#5f78c8")),
)
room.furnish(
    "WALL_LAMP_1",
    shell.back.hung(TWIN_BEDS[0], 1.5),
    nursery_lamps.sun_sconce(),
    nursery_lamps.moon_sconce(),
    nursery_lamps.flower_sconce(),
)
room.furnish(
    "WALL_LAMP_2",
    shell.back.hung(TWIN_BEDS[1], 1.5),
    nursery_lamps.cloud_sconce(),
    nursery_lamps.star_sconce(),
    nursery_lamps.rainbow_sconce(),
)
room.cover(
    "WALL_R",
    shell.under_eaves(shell.right, shell.back.part((WALL_JOINT, 3.7), (0, shell.height))),
    pilastered(walling(stripes("#ffe7a3", "#fff3cc"), dado=slats(IVORY))),
    pilastered(walling(wallpaper("#cdeedd", circle(0, 0, 7, WHITE), pitch=44), dado=slats("#f9cfd4"))),
    pilastered(walling(wallpaper("#ffdccb", scaled(0.5, path(HEART, IVORY))), dado=stripes(IVORY, "#a9d6f2"))),
    anchor=(1090, 320),
)
room.furnish(
    "WINDOW_REPAIR",
    shell.back.hung(WINDOW_X, 0.75),
    sunny_window(IVORY, "arched"),
    sunny_window(LILAC, "grid"),
    sunny_window("#5fb0dc", "leaded"),
    anchor=(900, 260),
)
room.furnish(
    "WINDOW_SEATING",
    shell.back.against(WINDOW_X),
    playroom.drawer_window_seat(MINT),
    playroom.library_window_seat(PINK, OAK),
    playroom.wave_window_seat(SUN),
    anchor=(840, 480),
)
sea_creatures = scaled(1.6, toys.toy_fish(CORAL)), scaled(0.65, toys.whale()), toy_star(27, PINK)
room.furnish(
    "PILLOWS",
    on_floor(WINDOW_X, 0.2, y=playroom.SEAT_HEIGHT / METRE),
    row(52, *(seating.pillow(tone, 12 - 6 * i, at(0, 0, toy_star(9, CREAM))) for i, tone in enumerate(CANDY))),
    at(0, -21, row(70, toy_star(28), [cloud(), smiling_face()], toys.crescent(LILAC), toys.heart_cushion())),
    at(0, -20, row(80, *sea_creatures)),
)
room.furnish(
    "CABINET",
    shell.back.against(CABINET_X),
    playroom.cubby_cabinet(),
    playroom.rainbow_dresser(),
    playroom.townhouse_cabinet(),
)
shelved_toys = row(62, toys.toy_boat(), toys.teddy(), toys.ring_stacker())
room.furnish(
    "WALL_DECOR",
    shell.back.hung(BEDS_X, 2.12),
    [playroom.portraits(), at(0, -72, toys.bunting(340, 16, 13))],
    at(0, 32, ledge(250, at(-112, 0, playroom.picture_books(6)), at(30, 0, shelved_toys))),
    playroom.swimming_medals(),
)
room.furnish(
    "DECORATIVE",
    on_floor(CABINET_X, 0.22, y=playroom.CABINET_HEIGHT / METRE),
    row(62, toys.toy_boat(CORAL), playroom.fish_bowl()),
    row(46, toys.bunny(), toys.rubber_duck(), toys.teddy()),
    row(64, toys.toy_robot(), playroom.trophy()),
    icon_type="BOX",
)
room.furnish(
    "HANGING_DECOR",
    on_floor(2.94, 0.25, y=2.56),
    mobile([at(0, -4, toys.hot_air_balloon(colour), scale=0.52) for colour in CANDY]),
    mobile([planet(10, CORAL), planet(13, LILAC, ringed=True), toy_star(15), planet(9, MINT), planet(12, SKY)]),
    mobile([at(0, 6, toys.toy_fish(colour), scale=0.8) for colour in CANDY]),
)
room.cover(
    "CEILING",
    [shell.ceiling, *shell.slopes],
    stripes("#fff6ea", "#f9c4bc", pitch=55),
    wallpaper("#d9c9f4", scaled((1, 1.5), twinkle("#fff3c0")), pitch=64),
    beamed(planks("#fff6e8"), "#8fcbe8", pitch=110),
    anchor=(300, 130),
)
room.furnish(
    "CEILING_LIGHTS",
    shell.overhead(0.42, 1.75),
    nursery_lamps.cloud_cluster(),
    nursery_lamps.lantern_cluster(),
    nursery_lamps.plane_light(),
)
room.furnish("RUG", lying(0.85, 2.1), play_rugs.rainbow_rug(), play_rugs.road_rug(), play_rugs.pond_rug())
room.furnish(
    "TABLE_CHAIR", on_floor(1.05, 2.05), playroom.tea_party_table(), playroom.drawing_table(), playroom.flower_table()
)
room.furnish(
    "TOYS",
    on_floor(0.28, 2.75),
    *scaled(
        0.76,
        on_the_floor(90, toys.toy_train(), toys.beach_ball()),
        on_the_floor(56, toys.block_tower(), toys.ring_stacker(), toys.rubber_duck()),
        on_the_floor(62, toys.toy_dinosaur(), toys.toy_rocket(), toys.beach_ball(14)),
    ),
)
room.furnish(
    "ROCKER",
    on_floor(-0.78, 2.7),
    *scaled(0.76, toys.rocking_horse(), toys.rocking_plane(), toys.rocking_whale()),
)
room.furnish("HOUSE_TENT", on_floor(2.85, 1.15), toys.cottage_tent(), toys.castle_tent(), toys.teepee())

sheets = publish(room)
