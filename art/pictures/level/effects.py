"""effects/: white particles, to be tinted. Each is centred on its origin unless said otherwise.

shard_0..2, chunk, splinter, leaf, droplet, confetti_0..2, feather, bubble   debris, 20 to 40 pixels across
spark, star, burst, smoke_0..1                                             40 to 90 pixels across
glow, ring (128), rays (512)                                               light
flame, streak     trail to the left of their origin, behind something that flies to the right
trail, lightning  strips that stretch along x
"""

from kit import WHITE, around, at, blur, centred, circle, halo, line, masked, path, polar, poly, radial, ramp, rect
from kit import star_path, stroke
from pictures.level.style import DROP, LEAF, board_sheet, bubble, sparkle

sheet = board_sheet("effects")

HALF_LIT = "#e4deea"
SHADED = "#bfb4cc"
FORM = ramp(WHITE, HALF_LIT)

SHARDS = (
    [(-11, -9), (12, -12), (7, 4), (-4, 13)],
    [(0, -15), (11, 9), (1, 12), (-10, 6)],
    [(-13, -2), (-2, -10), (13, -3), (3, 10)],
)
PUFFS = (
    ((-17, 6, 16), (16, 7, 17), (0, 14, 15), (-7, -10, 18), (12, -9, 14)),
    ((-14, 10, 14), (12, 11, 15), (-15, -7, 13), (4, -8, 21)),
)


def shard(corners):
    return [poly(corners, SHADED, **stroke(SHADED, 2)), poly(corners[:3], FORM, **stroke(WHITE, 1))]


def smoke(puffs):
    billow = radial(WHITE, WHITE, HALF_LIT, centre=(0.4, 0.3), radius=0.7)
    return [circle(x, y, radius, billow) for x, y, radius in puffs]


def strip(*stops):
    return rect(*centred(64, 32), 0, ramp(*((offset, WHITE, opacity) for offset, opacity in stops)))


for index, corners in enumerate(SHARDS):
    sheet.add(f"shard_{index}", shard(corners))
for index, puffs in enumerate(PUFFS):
    sheet.add(f"smoke_{index}", smoke(puffs))

sheet.add("chunk", rect(-12, -12, 24, 24, 6, SHADED), rect(-12, -12, 22, 19, 6, FORM))
sheet.add("splinter", path("M-20 -2L-6 -5L19 -4L13 0L20 3L-3 5L-17 4L-13 1Z", FORM), line("M-9 0H8", SHADED, 1.2))
sheet.add("leaf", at(0, 16, path(LEAF, FORM), line("M0 2V-25", SHADED, 1.5)))
sheet.add("droplet", at(0, 0, path(DROP, radial(WHITE, HALF_LIT, SHADED, centre=(0.35, 0.55), radius=0.8)), scale=0.7))
sheet.add("feather", path("M-3 13C-12 0 -4 -13 7 -17C10 -4 8 8 -3 13Z", FORM), line("M-5 18Q0 2 4 -9", SHADED, 1.3))
sheet.add("bubble", bubble(0, 0, 14, tint=WHITE))
sheet.add("confetti_0", path("M-9 -6Q0 -3 9 -6V5Q0 8 -9 5Z", FORM))
sheet.add("confetti_1", circle(0, 0, 6, FORM))
sheet.add("confetti_2", line("M-13 4Q-8 -9 -3 0T6 0T14 -3", WHITE, 4))
sheet.add("spark", circle(0, 0, 16, halo(WHITE, 0.8)), sparkle(0, 0, 2.2))
sheet.add("star", path(star_path(18, 9), FORM, **stroke(WHITE, 4)))
sheet.add("burst", path(star_path(45, 22, points=10), radial((0.35, WHITE), (1, WHITE, 0.5))))
sheet.add("glow", circle(0, 0, 64, halo(WHITE)), frame=centred(128, 128))
sheet.add("trail", strip((0, 0), (0.3, 0.7), (0.5, 1), (0.7, 0.7), (1, 0)), frame=centred(64, 32))
sheet.add("lightning", strip((0, 0), (0.36, 0.35), (0.42, 1), (0.58, 1), (0.64, 0.35), (1, 0)), frame=centred(64, 32))


@sheet.picture(frame=centred(128, 128))
def ring():
    return circle(0, 0, 64, radial((0.55, WHITE, 0), (0.84, WHITE, 0.45), (0.9, WHITE), (0.94, WHITE), (1, WHITE, 0)))


@sheet.picture()
def flame():
    tongue = "M0 0C0 -16 -20 -15 -36 -10L-28 -6Q-44 -5 -58 0Q-44 5 -28 6L-36 10C-20 15 0 16 0 0Z"
    return [path(tongue, WHITE, opacity=0.6, filter=blur(1)), at(-1, 0, path(tongue, WHITE), scale=0.62)]


@sheet.picture()
def streak():
    fade = ramp((0, WHITE, 0), (1, WHITE), across=True)
    return path("M0 0C0 -18 -40 -14 -180 0C-40 14 0 18 0 0Z", fade, filter=blur(1.5))


@sheet.picture(frame=centred(512, 512), scale=1)
def rays():
    beams = around(14, poly([(0, 0), polar(260, -6.5), polar(260, 6.5)], WHITE))
    return masked(circle(0, 0, 256, radial((0.15, WHITE), (1, WHITE, 0))), beams)
