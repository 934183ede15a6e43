"""Emily's rooftop at dusk: a fireside, a cinema, a pool and a bar, ready for her book launch."""

from dataclasses import replace

from kit import CREAM, GOLD, HEART, at, ball, circle, line, oval, path, poly, ramp, rect, row, scaled, solid
from kit.furniture import bistro, cabanas, home_cinema, mirrors, plants, pools, poufs, rugs, seating, sunbathing
from kit.furniture import tables, terrace
from kit.furniture.cabanas import PERGOLA, fairy_light
from kit.furniture.celestial import moon_floor_lamp, moon_phases, star_lantern, starfield
from kit.furniture.finishes import BRASS, COPPER, IRON, IVORY, OAK, TERRACOTTA, WALNUT
from kit.furniture.nursery_lamps import paper_lantern
from kit.furniture.ornaments import glass_vase, round_vase, sleeping_cat, typewriter
from kit.furniture.refreshments import JUICES, cocktail, coconut, cooler, ice_bucket, pineapple, pitcher
from kit.furniture.seaside import SUNSET, dangling, garland
from kit.furniture.shop_fittings import COUNTER_HEIGHT, counter
from kit.furniture.trinkets import book_pile, candle
from kit.furniture.wall_art import MOUNTAINS, SAILING, ledge, painting, sun_mirror
from kit.room import METRE, Model, Room, Shell, Together, box, cutout, laid, lighting, lying, on_floor
from kit.room import publish, shabby
from kit.room.camera import Layer, Place, view
from kit.room.materials import bricks, chevron, diamonds, faced, hexagons, moulding, panels, plain, planks, scales
from kit.room.materials import slats, tiles, trellis, twinkle
from kit.room.shell import FLOOR_DEPTH, Wall
from kit.room.vistas import city_at_dusk

TEAL, BERRY, ROSE, AMBER, INDIGO, VIOLET = "#2fa7a0", "#c8487a", "#f29ab0", "#f2b04f", "#4f58a8", "#9a78d0"
TWILIGHT = "#3a2a78"
EDGE_Z, ROOF_WIDTH, RAIL_HEIGHT = -5.5, 17.4, 150
HOUSE_Z, HOUSE_RIGHT, HOUSE_SIZE = -3.6, -2.45, (5, 2.9)
DECK, DECK_HEIGHT = (620, 390), 14
POOL = pools.Pool(width=280, length=290, depth=60)
BAR_X, BAR_Z = 3.85, -4.75
SOFA_X, HEARTH_X = -5.05, -3.3
DINING = (2, 1.5)


def at_dusk(material):
    """The material in the evening light, which fades toward the top or the back."""
    shade = ramp((0, TWILIGHT, 0.36), (0.35, "#b8487f", 0.14), (0.7, "#ff9a6a", 0.08), (1, TWILIGHT, 0.14))
    return lambda width, height: [material(width, height), lighting(rect(0, 0, width, height, 0, shade))]


def coped(material, coping):
    return at_dusk(lambda width, height: [material(width, height), moulding(0, width, 22, coping)])


def railing():
    width = int(ROOF_WIDTH * METRE)
    balusters = "".join(f"M{x} -50V{-RAIL_HEIGHT}" for x in range(-width // 2, width // 2, 29))
    rails = line(f"M{-width / 2} {-RAIL_HEIGHT}h{width}m0 20h{-width}", "#3f3260", 6)
    return [line(balusters, "#3f3260", 3), rails]


def parapet(material):
    return EDGE.upright([railing(), faced(ROOF_WIDTH * METRE, 56, material)])


EDGE = Place(z=EDGE_Z, layer=Layer.HUNG)
shell = Shell(
    width=ROOF_WIDTH,
    recess=-EDGE_Z,
    old_floor=at_dusk(tiles("#9a8f92", size=(200, 260), grout="#6f6470", variety=0.12)),
    scenery=[city_at_dusk(foot=view(0, 0, EDGE_Z)[1]), parapet(coped(bricks("#a8706a", "#9a8088"), "#cdb4b8"))],
    missing=("ceiling", "back", "left", "right"),
)
room = Room(14, shell, cleaning="CLEANING")
house = Wall(Place(HOUSE_RIGHT - HOUSE_SIZE[0], HOUSE_SIZE[1], HOUSE_Z), *HOUSE_SIZE)
house_side = Wall(
    Place(HOUSE_RIGHT, HOUSE_SIZE[1], HOUSE_Z, turn=90), HOUSE_Z - EDGE_Z, HOUSE_SIZE[1], shell.left.shade
)
room.structure += [parapet(plain(IVORY)), poly(house_side.outline, IVORY), poly(house.outline, IVORY)]


def on_deck(x, z, turn=0):
    return on_floor(x, z, DECK_HEIGHT / METRE, turn)


def old_brickwork(width, height):
    worn = shabby.worn(bricks("#a88878", "#8f7c74"), seed=2, masonry=True)
    return at(width / 2, height, faced(width, height, at_dusk(worn)))


def deck(colour, boards):
    width, depth = DECK
    platform = box(width, (0, DECK_HEIGHT), (-depth, 0), colour)
    return laid(faced(width, depth, at_dusk(boards)), y=DECK_HEIGHT, body=platform)


def lit_pool(coping, lining, water, *afloat):
    return Model(POOL.coping(coping, VIOLET), POOL.basin(lining), POOL.water(water, *afloat))


def standing(*things, pitch=40, y=0):
    return cutout(row(pitch, *things), y=y)


def bar(colour, front, top, *drinks):
    return Model(counter(320, colour, front, top), standing(*drinks, pitch=76, y=COUNTER_HEIGHT))


def strung(*lanterns):
    """Lanterns under the pergola, and a festoon from there to the house."""
    charms = [dangling(lantern, 22 + 12 * (i % 2)) for i, lantern in enumerate(lanterns)]
    return Together(garland(PERGOLA[0] - 30, 8, charms, 5), garland(700, 14, [fairy_light(GOLD)], 13))


def laid_table(table, vase, bloom):
    posy = scaled(0.55, plants.bouquet(vase, bloom))
    return Model(table, standing(cocktail(ROSE), candle(22), posy, cocktail(AMBER), pitch=20, y=bistro.TABLE))


def pigeon():
    return [
        line("M-3 -8V0h-4M4 -8V0h-4", ROSE, 1.8),
        solid("M-17 -37L-24 -33L-16 -32Z", AMBER, rim=0.6),
        solid("M-18 -34C-18 -45 -4 -45 -4 -33Q10 -28 32 -12Q12 -4 -6 -7C-24 -10 -20 -24 -18 -34Z", "#a9aed0", ball, 1),
        line("M-17 -27q6 3 12 -2", TEAL, 4),
        solid("M-5 -23Q12 -28 25 -12Q2 -8 -5 -23Z", "#7f82ac", rim=0.8),
        circle(-12, -37, 1.5, TWILIGHT),
    ]


MOONLIGHT = painting(
    (INDIGO, VIOLET, ROSE),
    starfield(-50, -28, 100, 30, 9),
    circle(0, -2, 19, ball("#fff3c4")),
    path("M-50 30V20Q0 6 50 20V30Z", TWILIGHT),
    [at(x, 14, circle(0, -13, 3.4, TWILIGHT), path("M-5 1Q-4 -10 0 -10T5 1Z", TWILIGHT), turn=-2 * x) for x in (-5, 5)],
    at(0, -11, path(HEART, BERRY), scale=0.22),
)

room.litter(on_floor(3.3, -4.2), shabby.rusty_stove())
room.litter(on_floor(-4.4, -2.8), shabby.stepladder())
room.litter(on_floor(1.2, -2.6), Model(shabby.cartons(), cutout(pigeon(), y=116)))
room.litter(on_floor(-2, -1.8), shabby.rubbish_bags())
room.litter(on_floor(3.3, -0.6), shabby.sheeted_chair())
room.litter(on_floor(-0.4, 0), row(70, pigeon(), at(0, 8, pigeon(), scale=(-1, 1)), pigeon()))
room.litter(on_floor(-2.6, 0.7), shabby.loose_boards())
room.litter(on_floor(1.7, 1.5), shabby.paint_tins())
room.litter(on_floor(-1.1, 1.9), shabby.rubble())
room.litter(on_floor(0.4, 2.3), shabby.papers())

room.cover(
    "FLOOR",
    shell.floor,
    at_dusk(tiles("#e89f7c", size=(110, 110), grout="#f6d8c0", variety=0.1)),
    at_dusk(diamonds("#f6dcd4", "#c9a2c8", pitch=150)),
    at_dusk(tiles("#c4b8d8", size=(190, 100), grout="#8f84b0", stagger=0.5, variety=0.14)),
    anchor=(640, 500),
)
for wall in (house_side, house):  # They stand on the floor, so they come after it.
    room.fixture(replace(wall.corner, layer=Layer.SURFACE), old_brickwork(wall.width * METRE, wall.height * METRE))
room.furnish(
    "DECK",
    lying(-1.05, 2.72),
    deck(WALNUT, planks("#d99a62", 30, 400, across=True)),
    deck(IVORY, chevron("#f2dcc0", 65, 30)),
    deck(
        INDIGO,
        tiles("#b87f5c", "#cf9a70", size=(78, 78), grout=WALNUT, motif=line("M-38 -13h76M-38 13h76", WALNUT, 1.5)),
    ),
    anchor=(420, 560),
)
room.cover(
    "WALL",
    [house, house_side],
    coped(bricks("#e08a6a"), IVORY),
    coped(trellis("#3f9f98", "#8fd8c4", 70), IVORY),
    coped(slats("#dba56c", 24), IRON),
    anchor=(100, 310),
)
room.furnish(
    "TV",
    house.hung(HEARTH_X, 1.8),
    home_cinema.slim_television(SAILING),
    home_cinema.retro_television(MOUNTAINS, AMBER),
    home_cinema.panelled_television(SUNSET, IVORY),
)
room.furnish(
    "WALL_LIGHT",
    [house.hung(SOFA_X + side * 0.7, 1.95) for side in (-1, 1)],
    [line("M0 26V44", IRON, 5), at(0, 30, terrace.storm_lantern())],
    scaled(1.3, mirrors.shell_sconce(CREAM)),
    scaled(1.3, mirrors.globe_sconce()),
    anchor=(140, 190),
)
room.furnish(
    "POOL",
    lying(-1.75, 0.45, y=DECK_HEIGHT / METRE),
    lit_pool(IVORY, tiles("#a9e6ee", size=(32, 30)), "#2fc8e8", (pools.bird_float(IVORY, GOLD), 20, 170)),
    lit_pool(
        ROSE,
        scales("#9fe0cf"),
        "#2fd0c0",
        *((pools.floating_flower(ROSE), *spot) for spot in ((-50, 90), (70, 160), (0, 250))),
    ),
    lit_pool(AMBER, diamonds(IVORY, VIOLET, 44), "#6f8ff8", (pools.swim_ring(BERRY), 30, 190)),
    icon_type="TOOLBOX",
)
room.furnish(
    "CARPET",
    lying(-4, -1.75),
    rugs.medallion_rug(440, 330, BERRY, INDIGO),
    rugs.braided_rug(470, 360, TEAL, CREAM, AMBER, CREAM),
    rugs.kilim_rug(440, 330, CREAM, INDIGO, BERRY, AMBER),
)
room.furnish(
    "PLANT_1",
    on_floor(-2.12, -3.3),
    plants.fruit_tree(plants.pot(TEAL), AMBER),
    plants.palm(plants.zigzag_pot(IVORY, BERRY)),
    terrace.topiary(plants.pot(IVORY), (92, 28), (146, 22), (188, 15)),
)
room.furnish(
    "PLANT_2",
    on_floor(3.42, 0.9),
    terrace.topiary(plants.pot(), (140, 44)),
    terrace.blossom_tree(plants.basket_pot(), plants.peony(ROSE)),
    plants.paradise_plant(plants.pot(BERRY)),
)
room.furnish(
    "SOFA",
    on_floor(SOFA_X, HOUSE_Z + 0.5),
    seating.spindle_sofa(CREAM, 270, pillows=(TEAL, BERRY, AMBER), frame=WALNUT),
    seating.shell_sofa(ROSE, 270, pillows=(CREAM, AMBER, TEAL)),
    seating.club_sofa(INDIGO, 270, pillows=(AMBER, ROSE, CREAM)),
)
room.furnish(
    "FIREPLACE",
    house.against(HEARTH_X),
    terrace.arched_fireplace(IVORY, bricks("#f2e2d0", "#c9b4a8")),
    terrace.stove_fireplace(BERRY),
    terrace.ribbon_fireplace("#6f6490"),
    icon_type="HAMMER",
)
coffee_table = on_floor(-4.15, -1.7)
room.furnish(
    "SOFATABLE",
    coffee_table,
    tables.trunk_table(TEAL),
    tables.pedestal_table(radius=76),
    tables.oval_table(),
    icon_type="BOX",
)
novels = book_pile(BERRY, BERRY, BERRY)
room.furnish(
    "DECOR",
    [coffee_table.moved(y=58), house.hung(SOFA_X, 1.8)],
    Together(row(62, typewriter(ROSE), novels), sun_mirror(38)),
    Together(
        row(48, novels, plants.bouquet(round_vase(TEAL), plants.tulip(AMBER)), candle(26)),
        at(0, 24, ledge(130, row(44, plants.trailing_plant(), novels, candle(30)))),
    ),
    Together(row(66, sleeping_cat(), novels), scaled(0.6, moon_phases())),
    anchor=(150, 370),
)
projector_stand = on_floor(-0.3, -1.7)
room.furnish(
    "PROJECTOR_TABLE",
    projector_stand,
    home_cinema.suitcase_stand(WALNUT, TEAL, BERRY),
    home_cinema.column_stand(IVORY),
    home_cinema.tripod_stand(),
)
room.furnish(
    "PROJECTOR",
    projector_stand.moved(y=home_cinema.STAND_HEIGHT),
    home_cinema.reel_projector(INDIGO),
    home_cinema.slide_projector(TEAL),
    home_cinema.pod_projector(IVORY),
    icon_type="TOOLBOX",
)
hoops = line("M-80 -66H80M-80 -36H80M-80 -8H80", CREAM, 10)
stars = [at(x, y, twinkle(GOLD)) for x, y in ((-44, -18), (0, -10), (44, -20), (-4, -70), (26, -56))]
room.furnish(
    "BEANBAG",
    [on_floor(-1.28, -2), on_floor(0.68, -2)],
    Together(poufs.bean_bag(AMBER), poufs.bean_bag(BERRY)),
    Together(*(scaled((1.1, 0.8), poufs.bean_bag(hue, hoops)) for hue in (TEAL, ROSE))),
    Together(*(scaled((0.9, 1.15), poufs.bean_bag(hue, stars)) for hue in (VIOLET, INDIGO))),
    anchor=(500, 390),
)
room.cover(
    "WOODEN_FLOOR",
    shell.floor_part((1, ROOF_WIDTH / 2), (EDGE_Z, FLOOR_DEPTH)),
    at_dusk(planks("#cf8f5f", 44, 300)),
    at_dusk(planks("#e6bd8a", 52, 300, across=True)),
    at_dusk(chevron("#c48f68", 92, 52)),
    anchor=(1020, 500),
)
room.furnish(
    "POT",
    on_floor(-3.62, 0.4),
    scaled(0.8, terrace.urn(IVORY, at(0, -14, plants.bush(28, 1, size=14, fruit=plants.peony(ROSE))))),
    at(0, 0, plants.zigzag_pot(TERRACOTTA, CREAM), at(0, -52, terrace.tuft(VIOLET)), scale=0.7),
    scaled(0.7, bistro.milk_churn(TEAL, plants.daisy(AMBER))),
)
room.furnish(
    "SCREEN",
    on_floor(-0.4, -4.7),
    home_cinema.marquee_screen(MOONLIGHT, BERRY),
    home_cinema.sheet_screen(MOONLIGHT),
    home_cinema.curtained_screen(MOONLIGHT, BERRY),
    icon_type="FRAME",
    anchor=(600, 210),
)
roses = at(0, -22, plants.bush(24, 4, size=14, fruit=scaled(0.8, plants.peony(BERRY))))
room.furnish(
    "FLOORPOT",
    on_floor(2.0, -2.3),
    terrace.trough(IVORY, panels(IVORY, size=(50, None), margin=6), *[terrace.tuft(VIOLET)] * 3),
    terrace.trough(OAK, slats(OAK, 12), *[roses] * 3),
    terrace.trough(TEAL, hexagons(TEAL, IVORY, radius=12), terrace.tuft(CREAM), roses, terrace.tuft(AMBER)),
)
room.furnish("FLOORLAMP", on_floor(1.5, -3.4), terrace.street_lamp(IRON), terrace.reed_lamp(BRASS), moon_floor_lamp())
pergola = on_floor(BAR_X, BAR_Z)
room.furnish(
    "SHACK",
    pergola,
    cabanas.timber_pergola(OAK),
    cabanas.arcaded_pergola(IVORY),
    cabanas.canopied_pergola(IRON, CREAM),
    icon_type="HAMMER",
    anchor=(1040, 140),
)
room.furnish(
    "BARSHELF",
    pergola.moved(x=56, z=4),
    terrace.arched_bar_shelves(TEAL),
    terrace.round_bar_shelves(BERRY),
    terrace.open_bar_shelves(WALNUT),
    anchor=(1040, 240),
)
room.furnish(
    "BARTABLE",
    on_floor(BAR_X - 0.05, -3.1),
    bar(TEAL, scales(TEAL), IVORY, ice_bucket(), cocktail(ROSE), novels, cooler(JUICES[0])),
    bar(ROSE, slats(ROSE, 14), BRASS, cocktail(JUICES[2]), novels, pitcher(AMBER), ice_bucket(COPPER)),
    bar(INDIGO, panels(INDIGO, size=(85, None), motif=twinkle(GOLD)), OAK, pineapple(), coconut(), novels),
    icon_type="HAMMER",
    anchor=(1090, 340),
)
room.furnish(
    "BARCHAIR",
    [on_floor(BAR_X + x, -2.4) for x in (-0.95, -0.35, 0.25)],
    seating.round_stool(AMBER, WALNUT, height=80),
    seating.diner_stool(TEAL, height=80),
    seating.cane_stool(height=74),
    anchor=(980, 390),
)
pergola_front = pergola.moved(z=PERGOLA[2] + 12)
room.furnish(
    "CEILINGLAMP",
    [pergola_front.moved(y=PERGOLA[1] - 4, z=2), on_floor(0.05, -3, y=2.87)],
    strung(*(at(0, 20, paper_lantern(22, hue)) for hue in (ROSE, AMBER, TEAL, BERRY))),
    strung(terrace.pierced_lantern(BRASS), terrace.pierced_lantern(COPPER)),
    strung(at(0, 20, star_lantern(25)), at(0, 16, star_lantern(19, ROSE))),
    anchor=(1060, 170),
)
room.furnish(
    "ROOMPLANT",
    pergola_front,
    cabanas.climber(cabanas.raceme("#c4a2f0")),
    cabanas.climber(plants.peony(ROSE)),
    cabanas.climber(oval(0, 6, 7, 9, ball(GOLD))),
    anchor=(870, 220),
)
room.furnish(
    "RAILINGLIGHT",
    [EDGE.moved(x * METRE, RAIL_HEIGHT) for x in range(-2, 9)],
    garland(METRE, 20, [fairy_light(GOLD)], 4),
    garland(METRE, 20, [fairy_light(hue, 9) for hue in JUICES], 3),
    garland(METRE, 20, [dangling(star_lantern(13), 14)], 2),
    anchor=(800, 300),
)
room.furnish(
    "DECKCHAIR",
    [on_deck(-0.26, 2.05, turn=-22), on_deck(0.7, 2.05, turn=-30)],
    sunbathing.deckchair(BERRY, IVORY, BERRY, IVORY, BERRY),
    sunbathing.slatted_chair(TEAL, AMBER),
    sunbathing.hoop_chair(AMBER, VIOLET),
    anchor=(600, 520),
)
room.furnish(
    "DECKTABLE",
    on_deck(0.2, 2.4),
    sunbathing.tray_table(TEAL, cooler(JUICES[0]), cooler(JUICES[1]), radius=25),
    sunbathing.drum_stool(BERRY, scaled(0.6, terrace.storm_lantern(BRASS)), radius=22),
    sunbathing.crate_table(IVORY, coconut(), cocktail(ROSE), radius=23),
    icon_type="BOX",
)
seats = [on_floor(DINING[0] + side * 0.56, DINING[1] - 0.06, turn=-side * 48 - 16) for side in (-1, 1)]
room.furnish(
    "CHAIRS",
    seats,
    bistro.chair(IVORY, BERRY, "heart"),
    bistro.tub_chair(TEAL, BRASS),
    bistro.chair(BRASS, VIOLET, "bentwood"),
)
room.furnish(
    "TABLE",
    on_floor(*DINING),
    laid_table(bistro.draped_table(ROSE), glass_vase(), plants.peony(BERRY)),
    laid_table(bistro.marble_table(BRASS), round_vase(BERRY), plants.tulip(ROSE)),
    laid_table(bistro.chequered_table(WALNUT, BERRY), round_vase(INDIGO), plants.daisy(IVORY, GOLD)),
)

sheets = publish(room)
