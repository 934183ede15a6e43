"""The two designers and their seven clients, with what each client wears to each area."""

from dataclasses import replace

from .colours import BLUE, CREAM, GOLD, PINK, RED, WHITE
from .portraits import FRAME, SCALE, Outfit, Person, accessories, clothes, hair, portraits

__all__ = ["FRAME", "SCALE", "GRACE", "OLIVER", "client"]

CORAL, TEAL, MUSTARD, PLUM = "#f27868", "#2fa7a0", "#f2b134", "#8a4fb8"
NAVY, DENIM, LEATHER, LILAC = "#3f4a94", "#4f80c4", "#9a5c38", "#c3a2ea"
WINE, MINT, CHARCOAL = "#a8324f", "#6dbb9c", "#3c3558"
FAIR, OLIVE, BROWN = "#fbd5b8", "#e3ab7c", "#a96a45"

GRACE = Person(
    skin="#f8c9a4",
    eyes="#3f9d73",
    hair="#94492d",
    hairstyle=hair.waves,
    lips="#e8566f",
    accessories=(accessories.hoops(),),
    outfit=Outfit(
        CORAL,
        layers=(clothes.placket(CORAL), clothes.waistband(TEAL, LEATHER)),
        trim=(clothes.collar(CREAM),),
        cuffs=CREAM,
    ),
)
OLIVER = Person(
    skin="#efb88e",
    eyes="#3f86d0",
    hair="#5c3a2e",
    hairstyle=hair.quiff,
    jaw=14,
    shoulders=1.12,
    waist=1.3,
    markings=(accessories.beard("#6e4634"),),
    outfit=Outfit(
        TEAL,
        layers=(clothes.checks("#1c6f7c"), clothes.placket(TEAL, CREAM), clothes.apron("#d9954f")),
        trim=(clothes.collar("#62c6bd"),),
        long_sleeves=False,
    ),
)
EMILY = Person(
    skin=FAIR,
    eyes="#5a8fd0",
    hair="#dc6a30",
    hairstyle=hair.bob,
    lips="#ee7c80",
    shoulders=0.95,
    markings=(accessories.freckles(FAIR),),
    accessories=(accessories.glasses("#7a3f62"),),
    outfit=Outfit(
        MUSTARD,
        layers=(clothes.stripes(CREAM), clothes.waistband(NAVY, LEATHER)),
        trim=(clothes.roll_neck(MUSTARD),),
    ),
)
JAMES = Person(
    skin="#f3b896",
    eyes="#7a5a3a",
    hair="#e6e0e8",
    hairstyle=hair.balding,
    jaw=22,
    shoulders=1.14,
    waist=1.62,
    markings=(accessories.wrinkles("#f3b896"),),
    accessories=(accessories.moustache("#f4eff4"),),
    outfit=Outfit(
        "#fbf6f4",
        layers=(clothes.buttons(NAVY, x=-30), clothes.buttons(NAVY, x=30), clothes.waistband(NAVY, DENIM)),
        trim=(clothes.neckerchief(RED),),
        hat=accessories.chef_hat(),
    ),
)
STELLA = Person(
    skin=BROWN,
    eyes="#7a4526",
    hair="#3b2535",
    hairstyle=hair.curls,
    lips="#b83a5a",
    jaw=4,
    accessories=(accessories.star_earrings(),),
    outfit=Outfit(NAVY, layers=(clothes.stars(GOLD),), trim=(clothes.round_collar(LILAC),), cuffs=LILAC),
)
LIAM = Person(
    skin="#f2cba0",
    eyes="#5a3a2a",
    hair="#2f2a44",
    hairstyle=hair.side_parting,
    jaw=9,
    shoulders=1.07,
    waist=1.2,
    accessories=(accessories.glasses(CHARCOAL, roundness=12),),
    outfit=Outfit(
        "#66759f",
        layers=(clothes.shirt_front(WHITE), clothes.jacket("#66759f"), clothes.pencil()),
        trim=(clothes.tie(RED), clothes.collar(WHITE)),
        cuffs=WHITE,
    ),
)
SANDRA = Person(
    skin="#eab488",
    eyes="#3aa0b0",
    hair="#eebb55",
    hairstyle=hair.ponytail,
    lips="#e0686a",
    jaw=7,
    shoulders=1.05,
    waist=1.1,
    accessories=(accessories.studs(WHITE),),
    outfit=Outfit(
        "#f0699a",
        layers=(clothes.shirt_front(WHITE), clothes.stripes(BLUE), clothes.jacket("#f0699a")),
        trim=(clothes.neckband(WHITE),),
    ),
)
ROSE = Person(
    skin="#f7cdb5",
    eyes="#6a86b8",
    hair="#d3cde0",
    hairstyle=hair.bun,
    lips="#d8607c",
    jaw=13,
    waist=1.36,
    markings=(accessories.wrinkles("#f7cdb5"),),
    accessories=(accessories.glasses("#c9922e"), accessories.studs(CREAM)),
    outfit=Outfit(
        LILAC,
        layers=(clothes.dots(WHITE), clothes.apron("#ffb3c4")),
        trim=(clothes.round_collar(WHITE),),
        long_sleeves=False,
        cuffs=WHITE,
    ),
)
ISABELLA = Person(
    skin=OLIVE,
    eyes="#8a5a26",
    hair="#3a2438",
    hairstyle=hair.sleek,
    lips="#d62848",
    shoulders=0.96,
    waist=0.92,
    accessories=(accessories.hoops(),),
    outfit=Outfit(
        "#d63c7c",
        layers=(clothes.shirt_front(CREAM), clothes.waistband(CHARCOAL, GOLD), clothes.jacket("#d63c7c", CHARCOAL)),
        trim=(clothes.neckerchief(GOLD),),
        hat=accessories.beret("#d63c7c"),
    ),
)


def _wearing(person, colour, **outfit):
    return replace(person, outfit=Outfit(colour, **outfit))


CLIENTS = {
    1: EMILY,
    2: JAMES,
    3: STELLA,
    4: LIAM,
    5: SANDRA,
    6: ROSE,
    7: ISABELLA,
    8: _wearing(
        JAMES,
        WINE,
        layers=(clothes.shirt_front(WHITE), clothes.buttons(GOLD), clothes.jacket(WINE, lapels="#5e2448")),
        trim=(clothes.collar(WHITE), clothes.bow_tie(GOLD)),
        cuffs=WHITE,
    ),
    9: _wearing(
        STELLA,
        PLUM,
        layers=(clothes.waistband("#5d3590", GOLD),),
        trim=(clothes.neckband(GOLD), clothes.pearls()),
        long_sleeves=False,
        cuffs=GOLD,
        hat=accessories.headband(GOLD),
    ),
    10: _wearing(
        SANDRA,
        BLUE,
        layers=(clothes.waistband(NAVY, WHITE),),
        trim=(clothes.neckband(WHITE), clothes.whistle(RED)),
        long_sleeves=False,
        cuffs=WHITE,
        hat=accessories.raised_goggles(RED, "#5fd0ff"),
    ),
    11: _wearing(
        ISABELLA,
        CREAM,
        layers=(clothes.dots(CHARCOAL), clothes.waistband(RED, CHARCOAL)),
        trim=(clothes.neckerchief(RED),),
        long_sleeves=False,
        hat=accessories.raised_goggles(CREAM, "#6a4a8a"),
    ),
    12: _wearing(
        LIAM,
        "#4a3f62",
        layers=(clothes.shirt_front(RED), clothes.stars(CREAM), clothes.jacket("#4a3f62")),
        trim=(clothes.neckband(CREAM),),
        hat=accessories.headphones(MUSTARD),
    ),
    13: _wearing(
        ROSE,
        MINT,
        layers=(clothes.shirt_front("#ffd0da"), clothes.flowers(WHITE), clothes.jacket(MINT)),
        trim=(clothes.neckband(CREAM), clothes.pearls()),
        hat=accessories.sun_hat(PINK),
    ),
    14: _wearing(
        EMILY,
        "#7cc4ee",
        layers=(clothes.flowers(WHITE), clothes.waistband("#5aa6dc", CREAM)),
        trim=(clothes.round_collar(WHITE),),
        long_sleeves=False,
        cuffs=WHITE,
        hat=accessories.hair_flower(CREAM),
    ),
}


def client(area_number):
    """The drawing of each expression of an area's client, in order. Bake them with `frame=FRAME, scale=SCALE`."""
    return portraits(CLIENTS[area_number])
