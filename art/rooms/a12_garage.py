"""Liam's garage: very loud storage, and the home of the Load-Bearing Walls."""

from kit import CREAM, GOLD, INK, at, line, path, rect, row, scaled, solid, star_path
from kit.furniture import band, garage, home_cinema, pianos, plants, poufs, stagecraft
from kit.furniture.architecture import quarter_circle_rug
from kit.furniture.band import BOLT, CHROME, equaliser, guitar, on_stands
from kit.furniture.clocks import drum_clock
from kit.furniture.finishes import COPPER, IRON, IVORY, OAK, STEEL
from kit.furniture.garage import CONCERT, foam, poster, record
from kit.furniture.ornaments import jug
from kit.furniture.pianos import quaver
from kit.furniture.rugs import braided_rug, medallion_rug
from kit.furniture.stagecraft import STAGE_HEIGHT, stage
from kit.furniture.trinkets import metronome, small_drum, table_radio
from kit.furniture.upholstery import chesterfield, pallet_sofa, tailfin_sofa
from kit.room import METRE, Room, Shell, lying, on_floor, publish, shabby
from kit.room.materials import beamed, bricks, chevron, diamonds, hexagons, plain, planks, slats, terrazzo, tiles
from kit.room.materials import walling

RED, TANGERINE, TEAL, DENIM, LIME = "#e8434f", "#f78a34", "#27a9a4", "#4a6cae", "#9fd24f"
BRICK, SLATE, VIOLET, LEATHER, MUSTARD = "#bd5f48", "#4c4d6e", "#8455c8", "#b8683c", "#f2b83f"
HOT_PINK, ICE = "#ff5fa8", "#5fe0f5"
STAGE_TOP = STAGE_HEIGHT / METRE
TABLE_X, TABLE_Z = 0.48, 2.35

shell = Shell(
    width=7.2,
    height=3.2,
    recess=2.5,
    old_walls=tiles("#a39d98", size=(84, 42), grout="#857f7c", stagger=0.5, variety=0.12),
    old_floor=tiles("#8d8884", size=(270, 270), grout="#6a6462"),
    old_ceiling=beamed(plain("#a9a29a"), "#857462"),
)
room = Room(12, shell, cleaning="CLEANING")
door_place = shell.right.hung(-0.75, 0)


def on_stage(x, z, turn=0):
    return on_floor(x, z, STAGE_TOP, turn)


def on_table(x, z):
    return on_floor(TABLE_X + x, TABLE_Z + z, y=garage.TABLE_HEIGHT / METRE)


def skirted(material):
    return walling(material, trim=IRON)


def racing_stripes(material, *colours):
    def cover(width, height):
        bands = [rect(0, height - 150 + 20 * i, width, 15, 0, colour) for i, colour in enumerate(colours)]
        return [material(width, height), bands]

    return cover


def bolt(colour, scale=1):
    return scaled(scale, solid(BOLT, colour))


room.fixture(door_place, garage.rusty_garage_door())
room.litter(shell.back.hung(-3.6, 3.2), shabby.cobweb(140))
room.litter(on_floor(1.9, -1.9), shabby.stepladder())
room.litter(on_floor(-2.4, -1.7), shabby.cartons())
room.litter(on_floor(-0.5, -1.6), shabby.rusty_stove())
room.litter(on_floor(0.9, -0.6), garage.old_tyres())
room.litter(on_floor(-1.3, 0.2), shabby.cartons())
room.litter(on_floor(2.3, 0.8), shabby.rubbish_bags())
room.litter(on_floor(-2.4, 1.4), garage.old_tyres())
room.litter(on_floor(0.1, 1.3), shabby.paint_tins(INK))
room.litter(on_floor(1.3, 2.1), shabby.loose_boards())
room.litter(on_floor(-0.9, 2.3), shabby.papers())

room.cover(
    "FLOOR",
    shell.floor,
    terrazzo("#a9a5ba", "#c4c0d2", "#9490a8"),
    tiles("#f3e8da", "#6a6488", size=(84, 84), grout="#b9b0c0"),
    planks("#c98f5c", breadth=48, across=True),
    anchor=(640, 560),
)
room.cover(
    "CEILING",
    shell.ceiling,
    foam(SLATE, RED, size=110),
    hexagons(SLATE, DENIM, TEAL, radius=54, grout=INK),
    beamed(slats(OAK, pitch=30), IRON, pitch=220),
    anchor=(560, 130),
)
room.cover(
    "FRONT_WALL",
    shell.back,
    skirted(bricks(BRICK, mortar="#d9a890")),
    skirted(foam("#3f4a86", "#4d5c9e")),
    skirted(chevron("#5f4478", breadth=90, pitch=36)),
    anchor=(640, 260),
)
room.cover(
    "LEFSIDE_WALL",
    shell.left,
    skirted(foam(SLATE, "#5c5e84")),
    skirted(racing_stripes(bricks("#f3e6d6", mortar="#d6c6b8"), RED, TANGERINE, MUSTARD)),
    skirted(planks("#2f8f8c", across=True)),
)
room.cover(
    "RIGHTSIDE_WALL",
    shell.right,
    skirted(slats("#6a6c92", pitch=26)),
    skirted(bricks(TANGERINE)),
    skirted(hexagons(TEAL, "#2f8f8c", MUSTARD, radius=36, grout=SLATE)),
    anchor=(1090, 150),
)
room.furnish(
    "DOOR", door_place, garage.roller_door(MUSTARD), garage.sectional_door("#a9d8dc"), garage.carriage_door(OAK)
)
room.furnish(
    "STAGE",
    on_floor(0, -shell.recess),
    stage("M-430 0H430V300H-430Z", SLATE, planks("#d9a06c"), GOLD),
    stage("M-430 0H430V240Q0 440 -430 240Z", RED, tiles(STEEL, size=(70, 70), grout=SLATE), ICE),
    stage("M-430 0H430V270H250L200 340H-200L-250 270H-430Z", TEAL, diamonds(CREAM, SLATE), HOT_PINK),
    anchor=(640, 460),
    icon_type="HAMMER",
)
room.furnish(
    "DRUMS",
    on_stage(0, -1.55),
    *scaled(
        1.08,
        band.rock_kit(TEAL, bolt(RED, 1.2)),
        band.double_kit(RED, path(star_path(26, 11), GOLD)),
        band.electronic_kit(HOT_PINK, equaliser(12, 24, 32, 18, 26)),
    ),
)
room.furnish(
    "PIANO",
    on_stage(-1.52, -1.05, turn=8),
    pianos.stage_keyboard(RED),
    pianos.stacked_keyboards(IVORY, TANGERINE),
    pianos.combo_organ(MUSTARD),
)
room.furnish(
    "MIC",
    on_stage(0.98, -0.7),
    band.boom_microphone(IRON),
    band.ribbon_microphone(CHROME),
    band.scarfed_microphone(LIME, HOT_PINK),
)
room.furnish(
    "MUSICAL_INSTRUMENTS",
    on_stage(1.66, -0.9),
    on_stands(guitar("horned", RED), guitar("acoustic", MUSTARD)),
    on_stands(guitar("arrow", IVORY), guitar("jagged", TANGERINE)),
    on_stands(guitar("star", GOLD), guitar("horned", ICE)),
)
room.furnish(
    "SPEAKERS",
    [on_stage(x, -1.7) for x in (2.48, -2.48)],
    band.amplifier_stack(SLATE, "#8f86a0"),
    band.speaker_tower(SLATE, TANGERINE),
    band.combo_pile(TANGERINE, TEAL, RED),
    anchor=(940, 330),
)
room.furnish(
    "TV",
    shell.left.hung(-1.4, 2.2),
    home_cinema.slim_television(CONCERT, width=236, height=100),
    home_cinema.retro_television(CONCERT, TEAL, width=236, height=100),
    home_cinema.panelled_television(CONCERT, width=236, height=100),
)
room.furnish(
    "FRONT_WALLDECOR",
    shell.back.hung(0, 2.15),
    garage.neon_wings(ICE, GOLD),
    garage.marquee_star(RED, GOLD),
    scaled(1.15, garage.crossed_guitars(RED, IVORY, ICE)),
)
room.furnish(
    "FRONT_LEFTSIDE_PAINTING",
    shell.back.hung(-1.55, 2.02),
    *scaled(1.1, *map(poster, (garage.THUNDER, garage.SUNSET_TOUR, garage.BIG_BASS))),
)
room.furnish(
    "FRONT_RIGHTSIDE_PAINTING",
    shell.back.hung(1.55, 2.02),
    *scaled(1.1, *(poster(scene, tilt=3) for scene in (garage.GUITAR_HERO, garage.LOAD_BEARING, garage.LOVE_SONGS))),
)
room.furnish(
    "WALL_SPEAKERS",
    [shell.back.hung(x, 2.5) for x in (3.25, -3.25)],
    band.box_speaker(SLATE, GOLD),
    band.horn_speaker(RED),
    band.pod_speaker(IVORY, HOT_PINK),
    anchor=(1000, 150),
)
room.furnish(
    "SOFA",
    on_floor(-1.28, 2.45, turn=30),
    chesterfield(LEATHER, 250, pillows=(TEAL, MUSTARD)),
    tailfin_sofa(TEAL, 250, pillows=(RED, MUSTARD)),
    pallet_sofa(DENIM, 240, pillows=(TANGERINE, LIME, CREAM)),
)
room.furnish(
    "TABLE",
    on_floor(TABLE_X, TABLE_Z),
    garage.flight_case_table(SLATE),
    garage.cassette_table(TANGERINE, CREAM),
    garage.cable_reel_table(RED),
)
room.furnish(
    "FRIDGE",
    on_floor(-2.95, 1.15, turn=35),
    garage.stickered_fridge(RED, table_radio(TEAL)),
    garage.drinks_fridge(DENIM, metronome()),
    garage.amplifier_fridge(TANGERINE, small_drum()),
)
room.furnish(
    "FLOWERPOT",
    on_table(-0.47, 0.01),
    *scaled(
        0.72,
        garage.cactus(plants.pot(TANGERINE, 32, 26), HOT_PINK),
        plants.bouquet(small_drum(TEAL), plants.daisy(GOLD)),
        plants.bouquet(jug(IRON), plants.peony(RED), plants.tulip(CREAM)),
    ),
)
room.furnish(
    "HEADPHONE",
    on_table(0.48, 0.02),
    band.headphones(RED),
    band.headphones(HOT_PINK, solid("M5 -47L18 -58L17 -40Z", HOT_PINK, rim=1)),
    band.headphones(TEAL, [line("M20 -12Q18 -2 8 -5", IRON, 2), at(24, -24, bolt(GOLD, 0.5), turn=20)]),
)
room.furnish(
    "CARPET",
    lying(0.1, 1.85),
    medallion_rug(560, 320, "#b8344f", DENIM),
    braided_rug(600, 330, RED, TANGERINE, MUSTARD, CREAM),
    quarter_circle_rug(9, 5, VIOLET, MUSTARD, TEAL),
    anchor=(560, 580),
)
room.furnish(
    "WALLCLOCK",
    shell.back.hung(2.48, 2.42),
    scaled(1.1, drum_clock(TEAL)),
    garage.record_clock(MUSTARD),
    garage.plectrum_clock(TANGERINE),
)
room.furnish(
    "WALL_DECOR1",
    shell.left.hung(0.3, 1.95),
    garage.gold_discs(RED),
    garage.record_wall(RED, MUSTARD, TEAL, HOT_PINK),
    garage.skateboards(RED, MUSTARD, VIOLET),
)
room.furnish(
    "FAN",
    shell.back.hung(-2.48, 2.42),
    garage.extractor_fan(TEAL),
    garage.caged_fan(TANGERINE),
    garage.propeller_fan(COPPER),
)
room.furnish(
    "CEILING_LIGHTS",
    shell.overhead(0, -1.2),
    stagecraft.truss_lights(416, HOT_PINK, GOLD, ICE, HOT_PINK),
    stagecraft.barn_door_lights(420, COPPER, GOLD, CREAM, CREAM, GOLD),
    stagecraft.orb_lights(380, ICE, HOT_PINK, GOLD, LIME, HOT_PINK, ICE),
    anchor=(720, 130),
)
room.furnish(
    "BIN_BAG",
    on_floor(1.74, 2.45),
    poufs.bean_bag(TEAL, at(0, -68, bolt(GOLD, 0.8))),
    poufs.football_bean_bag(RED),
    poufs.bean_bag(VIOLET, [at(x, y, quaver(GOLD), turn=x) for x, y in ((-2, -70), (-42, -20), (0, -12), (42, -20))]),
)
room.furnish(
    "DOOR_SPRAYPAINT",
    shell.right.hung(-0.75, 1.25),
    garage.bolt_graffiti(VIOLET),
    garage.winged_heart_graffiti(DENIM),
    garage.flame_graffiti(SLATE),
    icon_type="BRUSH",
)
room.furnish(
    "LAPTOP",
    on_table(0, 0.03),
    band.music_laptop(STEEL, equaliser(10, 22, 28, 16, 24, 12)),
    band.music_laptop(RED, line("M-25 0h6l4 -10l6 20l6 -24l6 26l6 -18l4 6h12", LIME, 2), corner=9),
    band.music_laptop(MUSTARD, row(27, record(12, HOT_PINK, DENIM), record(12, LIME, DENIM)), corner=5),
)
room.furnish(
    "PLANT",
    on_floor(2.6, 2.2),
    *scaled(
        0.72,
        plants.monstera(plants.pot(IRON, decoration=at(0, -26, bolt(GOLD, 0.7)))),
        scaled(3, garage.cactus(plants.pot(TEAL, 30, 24), GOLD)),
        plants.paradise_plant(plants.zigzag_pot(RED, CREAM)),
    ),
)

sheets = publish(room)
