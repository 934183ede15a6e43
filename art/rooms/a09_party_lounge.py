"""Stella's party lounge: a stage, a bar and a window on the comet."""

from kit import CREAM, GOLD, at, circle, lit, path, row, scaled, star_path
from kit.furniture import band, celestial, cocktail_bar, home_cinema, lamps, pianos, plants, seating, stagecraft, tables
from kit.furniture.architecture import record_rug
from kit.furniture.bakery import cupcake
from kit.furniture.celestial import PLANETS, planet, starfield
from kit.furniture.cocktail_bar import balloon, balloon_bunch, comet_sky, drinks, glass_tower, glasses, shaker
from kit.furniture.cocktail_bar import star_balloon, stock
from kit.furniture.fancy_rugs import sunburst_rug
from kit.furniture.finishes import BRASS, IVORY, STEEL
from kit.furniture.nursery_lamps import lit_up
from kit.furniture.office_things import dome_lamp, shaded_lamp
from kit.furniture.ornaments import glass_vase, jug, round_vase
from kit.furniture.refreshments import cooler, ice_bucket, pineapple, sundae
from kit.furniture.rugs import braided_rug, kilim_rug, medallion_rug
from kit.furniture.shop_fittings import COUNTER_HEIGHT, counter
from kit.furniture.stagecraft import STAGE_HEIGHT, neon
from kit.furniture.toys import bunting
from kit.furniture.upholstery import bubble_sofa, channel_sofa, wave_sofa
from kit.furniture.wall_art import painting
from kit.room import METRE, Model, Room, Shell, Together, cutout, lying, on_floor, publish, shabby
from kit.room.materials import bordered, chevron, diamonds, hexagons, panels, planks, plain, scales, slats, terrazzo
from kit.room.materials import tiles, trellis, twinkle, walling, wallpaper
from kit.room.openings import broken_window, curtains, window

MIDNIGHT, PLUM, MAGENTA, LAGOON, AMBER = "#33357f", "#6f3a86", "#e04f9a", "#22a8ac", "#f5a93c"
LILAC, CORAL, NEON_PINK, NEON_BLUE = "#b79ae6", "#f7806c", "#ff6fc8", "#4fe0f5"
WINDOW = (290, 270)
STAGE_TOP = STAGE_HEIGHT / METRE
BAR_X, BAR_Z = 2.9, -1.6
TABLE_X, TABLE_Z = -0.05, 1.95
SIDE_X, SIDE_Z, SIDE_HEIGHT = 1.42, 0.2, 72

PLANETARIUM = painting(("#1f2068", "#6a3f9f"), starfield(-50, -30, 100, 60, 9), planet(15, PLANETS[0], ringed=True))

shell = Shell(
    width=8.6,
    height=3.25,
    recess=2.5,
    old_walls=walling(trellis("#958ba0", "#867c92"), trim="#8f8078"),
    old_floor=tiles("#8f8580", "#7a706f", size=(90, 90), grout="#6a5f5c"),
    old_ceiling=plain("#a9a0aa"),
)
room = Room(9, shell, cleaning="CLEANING")
window_place = shell.back.hung(0.1, 0.95)


def neon_lit(material, tube):
    """A wall with a strip of light beneath its cornice."""
    return lambda width, height: [material(width, height), neon(f"M0 26H{width}", tube, 4)]


def starry(width, height):
    return [plain(MIDNIGHT)(width, height), starfield(0, 0, width, height, 420, GOLD)]


def pendants(*lanterns):
    return row(96, *(lamps.hanging(drop, lantern) for drop, lantern in zip((84, 62, 62, 84), lanterns)))


def counter_top(*things):
    return row(300 / len(things), *things)


def nibbles(*things):
    return Model(cutout(row(26, *things), x=34, z=8))


room.fixture(window_place, broken_window(*WINDOW))
room.litter(shell.back.hung(-4.3, 3.15), shabby.cobweb(130))
room.litter(on_floor(-2.6, -1.6), shabby.stepladder())
room.litter(on_floor(2.9, -1.3), shabby.cartons())
room.litter(on_floor(1.4, -0.9), shabby.sheeted_chair())
room.litter(on_floor(-0.4, -0.4), shabby.rubble())
room.litter(on_floor(-2.5, 0.6), shabby.rubbish_bags())
room.litter(on_floor(-0.9, 0.9), shabby.bucket_and_mop())
room.litter(on_floor(0.7, 1.3), shabby.loose_boards())
room.litter(on_floor(2.3, 1.5), shabby.paint_tins(LILAC))
room.litter(on_floor(-0.8, 2.3), shabby.papers())

room.cover(
    "CEILING",
    shell.ceiling,
    starry,
    panels(PLUM, size=(120, 120), motif=circle(0, 0, 16, lit(GOLD, 0.5))),
    bordered(hexagons("#1f6f84", "#2a8494", radius=50, grout=BRASS), NEON_BLUE),
    anchor=(520, 130),
)
room.cover(
    "FLOOR",
    shell.floor,
    tiles("#5a4a9f", "#8f7cd0", size=(92, 92), grout="#c9b4f5", motif=twinkle("#d9ccfa")),
    chevron("#a86a54", breadth=74),
    terrazzo("#e6d2dc", MAGENTA, LAGOON, AMBER, PLUM),
    anchor=(640, 560),
)
room.cover(
    "WALL",
    shell.walls,
    neon_lit(walling(slats(PLUM, pitch=30), dado=panels(MIDNIGHT), trim=BRASS), NEON_PINK),
    neon_lit(walling(wallpaper(MIDNIGHT, twinkle("#7f7fd0"), pitch=60), dado=slats(MAGENTA), trim=LILAC), NEON_BLUE),
    neon_lit(walling(trellis("#17707f", "#3fa5a8", pitch=70), dado=diamonds(PLUM, "#874f9c", 54), trim=AMBER), GOLD),
    anchor=(300, 270),
)
room.furnish(
    "WINDOW",
    window_place,
    window(*WINDOW, BRASS, "picture", comet_sky),
    window(*WINDOW, LILAC, "arched", comet_sky),
    window(*WINDOW, IVORY, "grid", comet_sky),
)
room.furnish(
    "CURTAIN",
    shell.back.hung(0.1, 0.04),
    curtains(384, 430, LAGOON, pattern=twinkle(GOLD), breadth=66),
    curtains(384, 430, MAGENTA, "swagged", breadth=66),
    curtains(384, 430, AMBER, "straight", pattern=circle(0, 0, 5, CREAM), breadth=70),
    anchor=(770, 200),
)
room.furnish(
    "CORNERBASE",
    on_floor(-shell.width / 2, -shell.recess),
    stagecraft.stage("M0 0H490V210Q490 390 310 390H0Z", MAGENTA, planks("#d9a06c"), GOLD),
    stagecraft.stage("M0 0H490V290L390 390H0Z", MIDNIGHT, diamonds(IVORY, LILAC), NEON_BLUE),
    stagecraft.stage(
        "M0 0H490V260Q490 300 460 310Q450 400 350 376Q280 424 200 380Q110 424 0 380Z",
        PLUM,
        hexagons(AMBER, "#f7c46c", radius=34),
        NEON_PINK,
    ),
    anchor=(330, 450),
    icon_type="HAMMER",
)
room.furnish(
    "CARPETPIANO",
    lying(-3.15, -1.15, y=STAGE_TOP),
    medallion_rug(280, 290, LAGOON, CREAM),
    braided_rug(300, 300, MAGENTA, CREAM, AMBER, CREAM),
    kilim_rug(270, 260, MIDNIGHT, NEON_PINK, CREAM, LAGOON),
    over="CORNERBASE",
)
room.furnish(
    "PIANO",
    on_floor(-3.05, -1.3, y=STAGE_TOP, turn=-14),
    pianos.concert_grand("#4f6fd8"),
    pianos.upright_piano("#3fbfc0"),
    pianos.salon_grand(IVORY),
)
room.furnish(
    "PIANOTABLE",
    on_floor(-3.3, -0.42, y=STAGE_TOP, turn=-14),
    pianos.buttoned_bench(MAGENTA, BRASS),
    pianos.swivel_bench(AMBER),
    pianos.lyre_bench(CORAL),
    icon_type="SOFA",
)
room.furnish(
    "BIGSOFA",
    on_floor(0.1, 0.35),
    channel_sofa(LAGOON, 300, pillows=(GOLD, MAGENTA, CREAM)),
    bubble_sofa(AMBER, 300, pillows=(MAGENTA, MIDNIGHT, CREAM)),
    wave_sofa(MAGENTA, 300, pillows=(GOLD, LAGOON, CREAM)),
)
room.furnish(
    "RUG",
    lying(0, 1.7),
    celestial.star_map_rug(),
    record_rug(MAGENTA),
    sunburst_rug(540, 320, MIDNIGHT),
    anchor=(470, 570),
)
room.furnish(
    "TABLE",
    on_floor(TABLE_X, TABLE_Z),
    tables.pedestal_table(lit(LILAC, 0.5), radius=70, things=nibbles(*map(cupcake, PLANETS[:2]))),
    tables.oval_table(IVORY, things=nibbles(cooler(CORAL), cooler(AMBER))),
    cocktail_bar.glow_table(NEON_BLUE, things=nibbles(glasses(2))),
)
room.furnish(
    "FLOWERPOT",
    on_floor(TABLE_X - 0.18, TABLE_Z + 0.02, y=58 / METRE),
    *scaled(
        0.72,
        plants.bouquet(round_vase(GOLD), plants.peony(NEON_PINK), plants.peony(IVORY)),
        plants.bouquet(glass_vase(), plants.tulip(LILAC), plants.tulip(MAGENTA)),
        plants.bouquet(jug(PLUM), plants.daisy(IVORY, GOLD), plants.daisy(AMBER)),
    ),
)
room.furnish(
    "BARSHELF",
    shell.back.hung(2.95, 1.3),
    cocktail_bar.arched_back_bar(MIDNIGHT, NEON_BLUE),
    cocktail_bar.round_back_bar(PLUM, NEON_PINK, STEEL),
    cocktail_bar.stepped_back_bar("#8f3f6f", GOLD),
)
room.furnish(
    "BARCOUNTER",
    on_floor(BAR_X, BAR_Z),
    counter(340, LAGOON, slats(LAGOON, 14), IVORY, neon("M-160 -34H160", NEON_BLUE)),
    counter(340, MAGENTA, diamonds(MAGENTA, lit(MAGENTA, 0.3), 46), STEEL),
    counter(340, PLUM, scales(AMBER), PLUM),
)
room.furnish(
    "SIDEBARSHELF",
    shell.right.hung(-1.3, 1.85),
    cocktail_bar.glass_ledges(),
    cocktail_bar.honeycomb_shelves(LILAC, MAGENTA),
    cocktail_bar.wine_lattice("#d9a06c"),
)
room.furnish(
    "BARCHAIRS",
    [on_floor(x, BAR_Z + 0.6) for x in (2.3, 2.85, 3.4)],
    seating.diner_stool(CREAM, height=84),
    seating.round_stool(NEON_BLUE, STEEL, height=84),
    seating.cane_stool(LILAC, IVORY, height=76),
)
room.furnish(
    "ACCESSOIRES",
    [shell.back.hung(2.95, 1.3), on_floor(BAR_X, BAR_Z + 0.01, y=COUNTER_HEIGHT / METRE)],
    Together(
        stock(drinks(13), glasses(10), drinks(10, 2)),
        counter_top(glass_tower(3, GOLD), glasses(2), shaker(), ice_bucket()),
    ),
    Together(
        stock(glasses(10, cooler), drinks(13, 4), glasses(8)),
        counter_top(shaker(BRASS), cocktail_bar.punch_bowl(CORAL), glasses(2, cooler), pineapple()),
    ),
    Together(
        stock(row(90, drinks(3), glass_tower(3, NEON_PINK), drinks(3, 7)), glasses(10), drinks(11)),
        counter_top(sundae(*PLANETS[:3]), glasses(3), glass_tower(3, NEON_BLUE)),
    ),
    over="BARCOUNTER",
    anchor=(970, 260),
)
room.furnish(
    "BARLAMPS",
    shell.overhead(2.6, BAR_Z),
    pendants(*(lit_up(0, 50, planet(17, hue, ringed=i % 2)) for i, hue in enumerate(PLANETS[:4]))),
    pendants(*(lit_up(0, 50, stagecraft.mirror_ball(17, hue)) for hue in PLANETS[1:])),
    pendants(*(celestial.crystal_lantern(20), celestial.glowing_moon(17)) * 2),
)
room.furnish(
    "TV",
    shell.back.hung(-2.35, 2.25),
    home_cinema.slim_television(PLANETARIUM, 170, 96),
    home_cinema.retro_television(PLANETARIUM, CORAL, 170, 96),
    home_cinema.panelled_television(PLANETARIUM, BRASS, 170, 96),
)
room.furnish(
    "WALLLAMP",
    [shell.back.hung(-3.7, 2.35), shell.left.hung(-1.3, 2.2)],
    cocktail_bar.neon_planet(NEON_PINK, NEON_BLUE),
    cocktail_bar.neon_notes(GOLD, NEON_PINK),
    cocktail_bar.neon_comet(GOLD, NEON_PINK),
)
room.furnish(
    "DECORATIVE",
    [shell.back.hung(-1.17, 1.13), shell.back.hung(-2.75, 3.02)],
    Together(balloon_bunch(*map(balloon, (GOLD, NEON_PINK, NEON_BLUE))), cocktail_bar.star_garland(440, GOLD, CREAM)),
    Together(
        balloon_bunch(*map(star_balloon, (GOLD, STEEL, NEON_PINK))),
        row(220, *(bunting(220, 22, 8, size=12) for _ in range(2))),
    ),
    Together(
        balloon_bunch(*(planet(19, hue, ringed=i % 2) for i, hue in enumerate(PLANETS))),
        cocktail_bar.balloon_garland(440, GOLD, MAGENTA, CREAM, LILAC),
    ),
    anchor=(510, 220),
)
room.furnish(
    "DRUMSET",
    on_floor(-1.78, -1.45, y=STAGE_TOP),
    band.jazz_kit(LAGOON, planet(13, CORAL, ringed=True)),
    *scaled(0.9, band.rock_kit(MAGENTA, path(star_path(26, 11), GOLD), head=MIDNIGHT)),
    band.conga_kit(CORAL, LAGOON, MAGENTA),
)
room.furnish(
    "PLANT",
    on_floor(-2.5, 2.4),
    *scaled(
        0.68,
        plants.paradise_plant(plants.pot(GOLD)),
        plants.palm(plants.zigzag_pot(MAGENTA, CREAM)),
        plants.monstera(plants.pot(MIDNIGHT, decoration=at(0, -26, path(star_path(14, 6), GOLD)))),
    ),
)
room.furnish(
    "CHANDELIER",
    shell.overhead(0.08, -0.2),
    celestial.stardrop_chandelier(),
    stagecraft.mirror_balls(NEON_PINK, NEON_BLUE, STEEL),
    celestial.starburst_chandelier(),
)
room.furnish(
    "SMALLSOFA",
    on_floor(1.95, 2.45, turn=-52),
    channel_sofa(MAGENTA, 160, pillows=(GOLD,)),
    bubble_sofa(LILAC, 160, pillows=(AMBER,)),
    wave_sofa(LAGOON, 160, pillows=(CREAM,)),
)
room.furnish(
    "SIDETABLE",
    on_floor(SIDE_X, SIDE_Z),
    tables.pedestal_table(radius=32, height=SIDE_HEIGHT),
    tables.oval_table(CORAL, width=70, depth=64, height=SIDE_HEIGHT),
    cocktail_bar.glow_table(NEON_PINK, width=58, depth=58, height=SIDE_HEIGHT),
)
room.furnish(
    "TABLELAMP",
    on_floor(SIDE_X, SIDE_Z + 0.01, y=SIDE_HEIGHT / METRE),
    cocktail_bar.lava_lamp(NEON_PINK, GOLD),
    shaded_lamp(at(0, -16, planet(15, LAGOON, ringed=True)), lamps.lampshade(15, 26, 32)),
    dome_lamp(AMBER),
)
room.furnish(
    "TROLLEY",
    on_floor(-1.45, 2.4, turn=6),
    cocktail_bar.tea_trolley(IVORY, drinks(4), row(44, ice_bucket(), glass_tower(2, GOLD))),
    cocktail_bar.hoop_trolley(LAGOON, drinks(4, 3), glasses(4)),
    cocktail_bar.drum_trolley(CORAL, glasses(3, cooler), cocktail_bar.punch_bowl(NEON_PINK)),
)

sheets = publish(room)
