"""James's salon: firelight, gilding and room to waltz in, for a golden anniversary."""

from kit import CREAM, GOLD, at, lit, row, scaled
from kit.furniture import chandeliers, heirlooms, home_cinema, lamps, mirrors, plants, poufs, salon, tables, terrace
from kit.furniture.fancy_rugs import scalloped_rug, sunburst_rug
from kit.furniture.finishes import BRASS, IRON, IVORY, STEEL
from kit.furniture.heirlooms import amphora, candelabrum, garland, ornate_frame, ribboned_frame, stepped_frame
from kit.furniture.ornaments import glass_vase, round_vase
from kit.furniture.plants import peony, tulip
from kit.furniture.rugs import medallion_rug
from kit.furniture.salon import damask, fan
from kit.furniture.trinkets import candle, photo_frame, record_player, teapot
from kit.furniture.upholstery import camelback, cameo_settee, chesterfield
from kit.furniture.wall_art import MOUNTAINS, framed
from kit.room import METRE, Room, Shell, lying, on_floor, publish, shabby
from kit.room.materials import blossom, bordered, chevron, diamonds, marble, panels, slats, stripes, tiles
from kit.room.materials import walling, wallpaper
from kit.room.openings import broken_door, broken_window, curtains, garden, sunlit
from kit.room.town import fanlit_window

WINE, POWDER, PEACOCK, BLUSH, CHAMPAGNE = "#b8344f", "#8fb4dc", "#23808c", "#f0a5ac", "#f6dfb4"
MAHOGANY, GILT = "#93503a", "#ecc673"
WINDOW = (196, 300)
TABLE_X, TABLE_Z, TABLE_HEIGHT = 0.05, 1.85, 58 / METRE

shell = Shell(
    width=8.4,
    height=3.25,
    recess=2.5,
    old_walls=walling(wallpaper("#b9a79c", damask("#ab978e"), pitch=70), dado=panels("#a8967e"), trim="#b5a48f"),
    old_floor=chevron("#94795f"),
)
room = Room(8, shell, cleaning="CLEANING")
window_place = shell.back.hung(-3.02, 0.55)
door_place = shell.right.hung(-1.45, 0)
chimney_front = salon.BREAST_DEPTH / METRE - shell.recess


def tall_window(colour, style, shape):
    return sunlit(fanlit_window(*WINDOW, colour, style, shape, garden, rise=0.6), WINDOW[0], sill_height=82)


def chimney_breast(colour, material):
    return salon.chimney_breast(colour, walling(material, trim=GILT), shell.height * METRE)


room.fixture(window_place, broken_window(*WINDOW))
room.fixture(door_place, broken_door(190, 320))
room.litter(shell.back.hung(-4.2, 3.15), shabby.cobweb(130))
room.litter(on_floor(2.6, -1.6), shabby.stepladder())
room.litter(on_floor(0.2, -1.8), shabby.rubble())
room.litter(on_floor(-1.3, -1.2), shabby.sheeted_chair())
room.litter(on_floor(1.3, -0.4), shabby.sheeted_chair())
room.litter(on_floor(-3.1, -0.2), shabby.cartons())
room.litter(on_floor(2.6, 1), shabby.rubbish_bags())
room.litter(on_floor(-0.3, 0.9), shabby.bucket_and_mop())
room.litter(on_floor(-1.6, 1.7), shabby.loose_boards())
room.litter(on_floor(0.9, 2.2), shabby.papers())

room.cover(
    "FLOOR",
    shell.floor,
    bordered(diamonds("#fbf0dc", "#c98a6c", pitch=110, inset=0.3), "#c98a6c", inset=70),
    chevron("#dfb078", breadth=70),
    bordered(marble("#f3e6e0", "#b08a8f", size=150), BRASS, inset=70),
    anchor=(640, 560),
)
room.cover(
    "CEILING",
    shell.ceiling,
    panels("#fff1d8", size=(140, 130), motif=scaled(3, blossom(GILT, BRASS))),
    bordered(wallpaper("#d8eaf8", damask(IVORY), pitch=100), GILT),
    bordered(diamonds("#fdf3e0", "#f3dcae", pitch=120), PEACOCK),
    anchor=(500, 130),
)
room.cover(
    "WALLPAPER",
    shell.walls,
    walling(wallpaper("#b8475a", damask("#d4747a"), pitch=66), dado=panels(IVORY), trim=GILT),
    walling(stripes("#bcd6ee", "#dcebf8", pitch=52), dado=panels(IVORY, size=(80, None), motif=damask(GILT))),
    walling(wallpaper(CHAMPAGNE, fan(20, "#f3cf8f"), pitch=60), dado=slats(PEACOCK), trim=GILT),
    anchor=(820, 260),
)
room.furnish(
    "DOORREPAIR",
    door_place,
    salon.double_door(IVORY, "panelled"),
    salon.double_door(POWDER, "mirrored"),
    salon.double_door(PEACOCK, "sunray", trim=GILT),
)
room.furnish(
    "WINDOW",
    window_place,
    tall_window(IVORY, "grid", "round"),
    tall_window(GILT, "arched", "ogee"),
    tall_window(MAHOGANY, "leaded", "stepped"),
    anchor=(305, 240),
)
room.furnish(
    "CURTAIN",
    shell.back.hung(-3.02, 0.04),
    curtains(296, 448, "#eebb55", "swagged"),
    curtains(296, 448, BLUSH, pattern=blossom(IVORY)),
    curtains(296, 448, PEACOCK, "straight", pattern=fan(8, GILT)),
    anchor=(400, 180),
)
room.furnish(
    "WALLLAMPS",
    [shell.back.hung(3.04, 2.72), shell.right.hung(-0.3, 2), shell.left.hung(-0.25, 2)],
    *scaled(1.35, mirrors.candle_sconce(), mirrors.shaded_sconce(), mirrors.crystal_sconce()),
    anchor=(975, 130),
)
room.furnish(
    "PAINTING1",
    shell.back.hung(2.58, 1.85),
    *scaled(
        1.1,
        ornate_frame(heirlooms.WALTZ),
        ribboned_frame(heirlooms.SWAN_LAKE, GILT, BLUSH),
        stepped_frame(MOUNTAINS, IRON),
    ),
)
room.furnish(
    "PAINTING2",
    shell.back.hung(3.5, 1.85),
    *scaled(
        1.1,
        ornate_frame(heirlooms.ROSES),
        ribboned_frame(heirlooms.WEDDING_CAKE, GILT, POWDER),
        stepped_frame(heirlooms.STILL_LIFE, IRON),
    ),
)
room.furnish(
    "DECORATION",
    on_floor(-2.87, -2.1),
    heirlooms.on_column(heirlooms.waltzing_couple(BRASS, GOLD, GILT)),
    heirlooms.on_plinth(heirlooms.swan(IVORY), POWDER),
    heirlooms.on_column(amphora(PEACOCK), GILT),
)
room.furnish(
    "PLANTS",
    [on_floor(2.72, 2.3), on_floor(-2.72, 2.3)],
    *scaled(
        0.8,
        plants.palm(plants.pot(IVORY, decoration=at(0, -26, damask(BRASS), scale=0.8))),
        terrace.blossom_tree(plants.pot(POWDER), peony(BLUSH)),
        plants.fruit_tree(plants.zigzag_pot(PEACOCK, GILT)),
    ),
    anchor=(1180, 480),
)
room.furnish(
    "CHANDELIER",
    shell.overhead(0, 0),
    *scaled(1.35, lamps.candle_chandelier(drop=34), chandeliers.empire_chandelier(), chandeliers.tiered_chandelier(26)),
)
room.furnish(
    "CARPET",
    lying(0, 1.45),
    medallion_rug(660, 400, "#f3d9b0", WINE, accent="#d4747a"),
    scalloped_rug(700, 420, "#b4cdea"),
    sunburst_rug(680, 420, PEACOCK),
    anchor=(520, 570),
)
room.furnish(
    "BIGSOFA",
    on_floor(-1.55, 1.3, turn=40),
    camelback(WINE, 330, pillows=(CREAM, GILT, BLUSH)),
    cameo_settee(POWDER, 330, pillows=(BLUSH, CREAM)),
    chesterfield("#fbecd2", 340, pillows=(PEACOCK, GOLD, BLUSH)),
)
room.furnish(
    "SMALLSOFA",
    on_floor(1.72, 2.05, turn=-62),
    camelback("#fbecd2", 230, pillows=(WINE, GILT)),
    cameo_settee(BLUSH, 230, pillows=(CREAM, POWDER)),
    chesterfield(PEACOCK, 240, pillows=(GOLD, CREAM)),
)
room.furnish(
    "TABLE",
    on_floor(TABLE_X, TABLE_Z),
    tables.oval_table(MAHOGANY, width=190, depth=110),
    tables.pedestal_table(radius=80),
    salon.gilt_table(lit(PEACOCK, 0.55)),
)
room.furnish(
    "FLOWERPOT",
    on_floor(TABLE_X - 0.23, TABLE_Z + 0.01, y=TABLE_HEIGHT),
    *scaled(
        0.8,
        heirlooms.posy(round_vase(IVORY), peony("#e8405c"), peony(BLUSH)),
        heirlooms.posy(glass_vase(), tulip(BLUSH), tulip(IVORY)),
        heirlooms.posy(scaled(0.44, amphora(PEACOCK)), plants.daisy(GOLD), plants.daisy(IVORY, GOLD)),
    ),
)
room.furnish(
    "FRUITBASKET",
    on_floor(TABLE_X + 0.24, TABLE_Z + 0.06, y=TABLE_HEIGHT),
    heirlooms.footed_fruit_basket(),
    heirlooms.wicker_fruit_basket(),
    heirlooms.tiered_fruit_basket(BRASS),
)
room.furnish(
    "POUF",
    on_floor(-0.62, 2.8),
    poufs.fringed_pouf(WINE),
    poufs.cross_leg_ottoman(POWDER),
    poufs.round_ottoman("#eebb55"),
)
room.furnish(
    "FLOORLAMP",
    on_floor(-1.93, -1.6),
    lamps.pleated_floor_lamp(),
    lamps.tripod_floor_lamp("#ffd0c8", GILT),
    lamps.globe_floor_lamp(),
)
room.furnish(
    "CABINETS",
    [shell.back.against(x) for x in (1.41, -1.41)],
    salon.china_cabinet(MAHOGANY, "#e8a860", "swan_neck"),
    salon.china_cabinet(IVORY, POWDER, "bonnet"),
    salon.china_cabinet("#2c5f70", "#e8b878", "stepped", doors="fluted"),
    anchor=(800, 260),
)
room.furnish(
    "MINIWALL",
    shell.back.hung(0, 0),
    chimney_breast(IVORY, panels("#fdf0d8", size=(270, 250), margin=24)),
    chimney_breast(BLUSH, wallpaper("#f6ccd0", damask(IVORY), pitch=60)),
    chimney_breast(PEACOCK, tiles(PEACOCK, size=(27, 70), grout=GILT, variety=0.16)),
    anchor=(640, 300),
    icon_type="WALL",
)
room.furnish(
    "FIREPLACE",
    on_floor(0, chimney_front),
    salon.columned_fireplace("#f3dcd0"),
    salon.rococo_fireplace(IVORY),
    salon.stepped_fireplace(IRON),
    anchor=(670, 400),
    icon_type="HAMMER",
)
room.furnish(
    "FIREPLACEACCESSOIRES",
    on_floor(0, chimney_front + 0.2, y=salon.MANTEL_HEIGHT / METRE),
    [row(206, candelabrum(), candelabrum()), row(76, *[garland(76, peony(WINE), peony(GILT))] * 3)],
    [
        row(212, *scaled(0.62, amphora(POWDER), amphora(POWDER))),
        row(56, photo_frame(), teapot(IVORY), photo_frame(STEEL)),
    ],
    [
        row(196, *scaled(0.55, heirlooms.swan(GILT), heirlooms.swan(GILT))),
        row(20, *(candle(height) for height in (12, 20, 15, 24, 15, 20, 12))),
    ],
    anchor=(740, 290),
)
room.furnish(
    "SIDECABINETS",
    shell.back.against(3.04),
    salon.bombe_commodes(MAHOGANY, record_player(), teapot(IVORY)),
    salon.medallion_commodes(POWDER, photo_frame(), record_player()),
    salon.sunray_commodes(IVORY, record_player(), photo_frame()),
)
room.furnish(
    "TV",
    on_floor(0, chimney_front, y=1.95),
    [framed(186, 118, heirlooms.WEDDING_FILM, IRON, mount=0), at(0, -58, salon.scrollwork(BRASS))],
    home_cinema.retro_television(heirlooms.WEDDING_FILM, GILT, width=170, height=96),
    at(0, -8, home_cinema.slim_television(heirlooms.WEDDING_FILM, width=176, height=100)),
    anchor=(640, 226),
)
room.furnish(
    "CLOCK",
    on_floor(-3.85, -1.75, turn=35),
    salon.grandfather_clock(MAHOGANY),
    salon.fiddle_clock(IVORY),
    salon.tower_clock("#2c5f70"),
)
room.furnish(
    "WALLDECORATIVE",
    shell.left.hung(-1, 2.1),
    heirlooms.laurel_wreath(GILT),
    mirrors.baroque_mirror(),
    heirlooms.fan_display(PEACOCK, GILT, BLUSH),
)

sheets = publish(room)
