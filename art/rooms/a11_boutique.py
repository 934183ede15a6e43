"""Isabella's boutique, in her grandmother's tailor shop: jewel colours around a wall of gowns."""

from kit import CREAM, GOLD, at, line, mirrored, path, row, scaled, star_path
from kit.furniture import bakery, bistro, boutique, chandeliers, couture, lamps, mirrors, plants, poufs, rugs, seating
from kit.furniture import shop_fittings, tables
from kit.furniture.boutique import BASE, RAIL, RAIL_X, SHELF_X, SHELVES
from kit.furniture.couture import carrier_bag, coat, column_dress, dress_form, hatbox, sun_hat, sundress
from kit.furniture.fancy_rugs import scalloped_rug, sunburst_rug
from kit.furniture.finishes import BRASS, COPPER, IRON, IVORY, WALNUT
from kit.furniture.ornaments import glass_vase, round_vase
from kit.furniture.toiletries import bow, brush_cup, cream_jar, flacon, lipstick, perfume
from kit.furniture.toys import rubber_duck
from kit.furniture.trinkets import book_pile, steaming_cup
from kit.room import METRE, Model, Room, Shell, Together, cutout, lying, on_floor, publish, shabby
from kit.room.materials import blossom, bordered, chevron, diamonds, marble, panels, pilastered, scales, slats, stripes
from kit.room.materials import trellis, twinkle, walling, wallpaper
from kit.room.openings import broken_window, curtains
from kit.room.town import fanlit_window, street

EMERALD, RUBY, SAPPHIRE, AMETHYST, TOPAZ = "#2a9478", "#d43f62", "#3f5fb0", "#9462c4", "#f0b040"
BLUSH, CHAMPAGNE, MIDNIGHT, SKY = "#f7bcc4", "#f6e3c4", "#41407c", "#a8d4ec"
JEWELS = (RUBY, EMERALD, TOPAZ, SAPPHIRE, AMETHYST)
PASTELS = ("#f58fac", "#7fd0bc", "#ffd873", "#8fbcf0", "#c3a0ec")
NEUTRALS = ("#d9a066", IRON, "#e8674f", IVORY, "#5f8f9c")
WINDOW = (196, 250)
WARDROBE_X, WALL_JOINT, MAKEUP_X = 0.26, 1.86, 2.68
DESK = (1.08, 2.6)
TABLE = (-2.08, 1.55)
TABLE_HEIGHT = 50

shell = Shell(
    width=6.8,
    height=3.05,
    old_walls=walling(trellis("#b5a0a0", "#c2b0aa"), dado=panels("#8f7868"), trim="#9c8672"),
    old_floor=chevron("#94796a"),
)
room = Room(11, shell, cleaning="CLEANING")
back = shell.back


def at_windows(height):
    return [back.hung(-2.4, height), shell.left.hung(1.15, height)]


def in_wardrobe(x, height):
    return on_floor(WARDROBE_X + x / METRE, boutique.WARDROBE_DEPTH / METRE, y=height / METRE)


def on_shelves(side):
    return [in_wardrobe(side * SHELF_X, height) for height in SHELVES]


def collection(colours, trim, *cuts):
    """Two rails of garments, with hats and boxes below."""

    def rail(first):
        garments = (cuts[i % len(cuts)](colours[i % len(colours)], trim) for i in range(first, first + 3))
        boxes = row(46, hatbox(colours[first]), sun_hat(CHAMPAGNE, colours[first + 1]))
        return [at(0, RAIL - BASE, boxes), row(25, *map(couture.on_hanger, garments))]

    return Together(rail(0), rail(3))


def shoes(style, colours):
    return Together(*(couture.pair(style(colour)) for colour in colours[: len(SHELVES)]))


def bags(style, colours):
    return Together(*map(style, colours[-len(SHELVES) :]))


def desk_things(register, colour):
    return [at(-52, 0, register, scale=0.85), at(8, 0, rubber_duck(), scale=0.8), at(58, 0, carrier_bag(colour))]


def cosmetics(colour):
    return [
        at(-46, 0, row(21, brush_cup(BRASS, BLUSH), perfume(colour))),
        row(10, lipstick(RUBY), lipstick(PASTELS[0])),
        at(48, 0, row(21, cream_jar(IVORY), flacon(colour))),
    ]


def magazines():
    return Model(cutout(scaled(0.7, book_pile(RUBY, IVORY)), -36, z=8), cutout(steaming_cup(), 36, z=10))


def plume(colour):
    return [line("M0 14V-14", colour, 1.4), mirrored(line(f"M0 {y}q7 -2 9 -10", colour, 1.4) for y in (10, 3, -4))]


def old_dress_form():
    return dress_form(column_dress("#a89a8c", "#8f7868"), form="#bfae96")


for place in at_windows(0.62):
    room.fixture(place, broken_window(*WINDOW))
room.fixture(shell.right.hung(0.72, 2.1), couture.tailors_apron("#8fa8c4"))
room.litter(back.hung(-1.6, 2.94), shabby.cobweb())
room.litter(on_floor(0.2, 0.5), old_dress_form())
room.litter(on_floor(2.3, 0.6), shabby.cartons())
room.litter(on_floor(-1.1, 0.7), shabby.sheeted_chair())
room.litter(on_floor(1.1, 0.9), [hatbox("#9c8790", 64, 36), at(4, -39, hatbox("#8a9690", 48, 28), turn=4)])
room.litter(on_floor(-2.4, 1.4), shabby.rubbish_bags())
room.litter(on_floor(1.6, 2), shabby.loose_boards())
room.litter(on_floor(0.4, 2.5), couture.pair(couture.boot("#8a6f5c")))
room.litter(on_floor(-1, 2.3), shabby.papers())

room.cover(
    "CEILING",
    shell.ceiling,
    panels(CHAMPAGNE, size=(128, 100), motif=path(star_path(16, 7, points=8), BRASS)),
    bordered(stripes("#fde8ea", "#fbd5da", pitch=60), COPPER, inset=28),
    wallpaper(MIDNIGHT, twinkle(GOLD), pitch=48),
    anchor=(480, 130),
)
room.cover(
    "FLOOR",
    shell.floor,
    diamonds("#f8eee2", "#6f6484", pitch=102),
    marble("#f8e6de", COPPER, size=128),
    chevron("#a86f4c", breadth=51, pitch=22),
    anchor=(640, 570),
)
room.cover(
    "WALLPAPER_RIGHTSIDE",
    [back.part((WALL_JOINT, 3.4), (0, 3.05)), shell.right],
    pilastered(walling(wallpaper("#2f8470", plume("#b4bc78"), pitch=46), trim=CHAMPAGNE), CHAMPAGNE),
    pilastered(walling(stripes("#f6b0bc", "#fde4e4", pitch=52))),
    pilastered(walling(trellis("#4a549c", "#b8a488", pitch=46), trim=CHAMPAGNE), CHAMPAGNE),
    anchor=(1020, 240),
)
room.cover(
    "WALLPAPER_LEFTSIDE",
    [back.part((-3.4, WALL_JOINT), (0, 3.05)), shell.left],
    walling(panels("#3f9480", size=(92, 228), margin=16), trim=CHAMPAGNE),
    walling(wallpaper("#f9cdd0", bow("#fff0ec"), pitch=48)),
    walling(slats("#5c68b0", pitch=20), trim=CHAMPAGNE),
    anchor=(450, 260),
)
room.furnish(
    "SHELF_CLOSED",
    back.against(WARDROBE_X),
    boutique.wardrobe(IVORY, "#f3cfc4", "pediment", "framed", arch=30),
    boutique.wardrobe("#8fd0c4", "#fdf0e0", "arcade", "cane", arch=50),
    boutique.wardrobe(WALNUT, CHAMPAGNE, "stepped", "fluted", arch=4),
)
room.furnish(
    "SHELF_CLOTH",
    [in_wardrobe(side * RAIL_X, RAIL) for side in (-1, 1)],
    collection(JEWELS, GOLD, column_dress),
    collection(PASTELS, IVORY, sundress),
    collection(NEUTRALS, CREAM, coat),
    anchor=(490, 310),
    icon_type="BOX",
)
room.furnish(
    "SHELF_SHOES",
    on_shelves(-1),
    shoes(couture.stiletto, JEWELS),
    shoes(couture.ballet_flat, PASTELS),
    shoes(couture.boot, (RUBY, *NEUTRALS)),
    icon_type="BOX",
)
room.furnish(
    "SHELF_BAG",
    on_shelves(1),
    bags(couture.quilted_bag, JEWELS),
    bags(couture.round_bag, PASTELS),
    bags(couture.handbag, (EMERALD, RUBY, TOPAZ, IRON)),
    icon_type="BOX",
)
room.furnish(
    "SHELF_MANNEQUIN",
    in_wardrobe(0, BASE),
    dress_form(couture.ball_gown(RUBY, BLUSH)),
    dress_form(couture.ruffled_gown(AMETHYST, GOLD), hat=sun_hat(BLUSH, AMETHYST)),
    dress_form(couture.mermaid_gown(EMERALD, GOLD), form=BRASS),
    icon_type="BOX",
)
room.furnish(
    "DESK",
    on_floor(*DESK),
    boutique.faced_desk(BLUSH, scales("#ee9aa8", radius=12)),
    boutique.bureau_desk(IVORY, BLUSH),
    boutique.column_desk(SAPPHIRE),
    icon_type="HAMMER",
)
room.furnish(
    "CHANDELIER",
    shell.overhead(0.22, 1.1),
    chandeliers.tiered_chandelier(),
    lamps.candle_chandelier(drop=38, metal=COPPER),
    chandeliers.fringed_chandelier(TOPAZ),
)
room.furnish(
    "CARPET",
    lying(-0.55, 2.1),
    rugs.medallion_rug(290, 250, "#d9607c", "#a83858", CHAMPAGNE),
    scalloped_rug(320, 270, "#7fc8bc"),
    sunburst_rug(300, 260, SAPPHIRE),
    anchor=(650, 580),
)
room.furnish(
    "DESK_ACCESSORRIES",
    on_floor(*DESK, y=boutique.DESK_HEIGHT / METRE),
    desk_things(bakery.tablet_register(BRASS), EMERALD),
    desk_things(bakery.retro_register("#8fd0c4"), RUBY),
    desk_things(bakery.antique_register(), AMETHYST),
)
room.furnish(
    "POUF",
    on_floor(-1.62, 2.65),
    poufs.fringed_pouf(TOPAZ, RUBY),
    poufs.knitted_pouf(PASTELS[4]),
    poufs.stitched_pouf(EMERALD, GOLD),
)
room.furnish(
    "WINDOW",
    at_windows(0.62),
    fanlit_window(*WINDOW, BRASS, "picture", "round", street, rise=0.55),
    fanlit_window(*WINDOW, IVORY, "arched", "ogee", street, rise=0.55),
    fanlit_window(*WINDOW, IRON, "leaded", "stepped", street, rise=0.55),
    anchor=(280, 260),
)
room.furnish(
    "CURTAIN",
    at_windows(0.06),
    curtains(262, 404, "#ee9aa8", "swagged", breadth=60),
    curtains(262, 404, "#8fd0c4", pattern=blossom(IVORY), breadth=60),
    curtains(262, 404, TOPAZ, "straight", pattern=twinkle(CREAM), breadth=60),
    anchor=(390, 200),
)
room.furnish(
    "SOFA",
    on_floor(-2.28, 0.6),
    seating.shell_sofa(CHAMPAGNE, 216, pillows=(RUBY, EMERALD)),
    seating.club_sofa("#b48cd8", 216, pillows=(IVORY, BLUSH), feet=BRASS),
    seating.spindle_sofa(RUBY, 216, pillows=(TOPAZ, CREAM), frame=BRASS),
)
room.furnish(
    "TABLE",
    on_floor(*TABLE),
    tables.pedestal_table(EMERALD, BRASS, 56, TABLE_HEIGHT, magazines()),
    tables.oval_table(IVORY, 130, 74, TABLE_HEIGHT, magazines()),
    tables.trunk_table(MIDNIGHT, 118, 62, TABLE_HEIGHT, magazines()),
)
room.furnish(
    "FLOWERPOT",
    on_floor(*TABLE, y=TABLE_HEIGHT / METRE),
    *scaled(
        0.68,
        plants.bouquet(glass_vase(), plants.peony(RUBY), plants.peony(BLUSH)),
        plants.bouquet(hatbox(BLUSH, 40, 30), plants.tulip(IVORY), plants.tulip(PASTELS[0])),
        plants.bouquet(round_vase(BRASS), plants.daisy(IVORY, GOLD), plants.daisy(SKY, GOLD)),
    ),
)
room.furnish(
    "STANDING_LAMP",
    on_floor(-3.12, 0.45),
    lamps.pleated_floor_lamp(),
    lamps.globe_floor_lamp(COPPER),
    lamps.tripod_floor_lamp(BLUSH, BRASS),
)
room.furnish(
    "PLANT",
    on_floor(-2.78, 1.8),
    scaled(0.75, plants.paradise_plant(plants.pot(BRASS))),
    bistro.rose_standard(plants.zigzag_pot(IVORY, COPPER), plants.peony(IVORY)),
    scaled(0.8, plants.palm(plants.pot(IVORY))),
)
room.furnish(
    "MAKEUP_CABINET",
    back.against(MAKEUP_X),
    boutique.slender_dressing_table(IVORY, cosmetics(RUBY)),
    boutique.skirted_dressing_table("#c9a8e6", cosmetics(SKY)),
    boutique.kneehole_dressing_table(CHAMPAGNE, cosmetics(AMETHYST)),
)
room.furnish(
    "MAKEUP_STOOL",
    on_floor(MAKEUP_X, 0.85),
    seating.diner_stool(RUBY, height=62),
    bistro.chair(BRASS, PASTELS[0], "heart").turned(160),
    seating.round_stool(TOPAZ, BRASS, height=62),
)
room.furnish(
    "MAKEUP_MIRROR",
    back.hung(MAKEUP_X, 1.42),
    mirrors.arched_mirror(BRASS),
    mirrors.heart_mirror(COPPER),
    mirrors.stage_mirror(IVORY, half=42),
)
room.furnish(
    "WALL_LAMPS",
    [back.hung(MAKEUP_X + side * 0.47, 2) for side in (-1, 1)],
    mirrors.candle_sconce(),
    mirrors.tulip_sconce(BLUSH, COPPER),
    mirrors.crystal_sconce(),
)
room.furnish(
    "CEILING_LIGHTS",
    [shell.overhead(x, 0.9) for x in (1.62, 1.08, -0.62, -1.16)],
    chandeliers.teardrop_light(tint=BLUSH),
    chandeliers.halo_light(metal=COPPER),
    shop_fittings.spotlight(BRASS, "cone"),
    anchor=(920, 130),
)
room.furnish(
    "CENTER_SEAT",
    on_floor(-0.55, 2.15),
    boutique.round_settee(EMERALD, BLUSH),
    boutique.clover_ottoman(PASTELS[0], row(40, hatbox(AMETHYST), carrier_bag(IVORY))),
    boutique.chaise_longue(RUBY, TOPAZ),
)

sheets = publish(room)
