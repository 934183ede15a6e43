"""Poses, and the whole figure. The origin is at the bottom centre, level with the hips."""

from dataclasses import dataclass

from ..colours import SHADE, WHITE
from ..groups import at, clipped, masked, shadowed
from ..paint import blur, ramp, stroke
from ..shapes import circle, line, oval, path
from .arms import Arm, forearm, hand, whole_arm
from .face import Look, face
from .shading import flushed, modelled

FRAME = (-220, -640, 440, 640)
SCALE = 1.5

NAPE = (4, -352)
HEAD_ABOVE_NAPE = 82
NECK = "M-22 -380H30V-330Q32 -314 48 -308Q38 -266 6 -262Q-30 -266 -42 -308Q-24 -314 -22 -330Z"


@dataclass(frozen=True)
class Pose:
    look: Look
    left: Arm
    right: Arm
    tilt: float = 0
    droop: float = 0
    flourish: list | None = None  # Drawn with the head.


def _tear():
    return path("M-38 20Q-50 40 -40 44Q-28 42 -38 20Z", ramp(WHITE, "#7fd4ff"), **stroke("#4aa6e0", 1.2))


def _temper():
    return at(-112, -124, line("M-14 -4Q-4 -4 -4 -14M4 -14Q4 -4 14 -4M14 4Q4 4 4 14M-4 14Q-4 4 -14 4", "#f2354c", 4))


HANGING = Arm((114, -130), (118, 30))
ON_HIP = Arm((156, -158), (104, -70), bend=22)
FIST_ON_HIP = Arm((166, -170), (112, -88), "fist", bend=8)
RAISED = Arm((160, -222), (166, -334), "fist", bend=-6)
CLASPED = Arm((110, -140), (48, -66), bend=6)
STARTLED = Arm((116, -162), (140, -274), "open", bend=8)
WAVING = Arm((138, -168), (152, -284), "open", bend=2)
ACROSS = Arm((110, -146), (0, -122), bend=8)
AT_CHIN = Arm((112, -158), (62, -276), "pointing", bend=6)
ON_HEART = Arm((116, -146), (44, -186), bend=6)
THUMB_UP = Arm((132, -150), (150, -242), "thumb_up", bend=-12)

POSES = {
    "normal": Pose(Look(("open", "open"), ("level", "level"), "smile"), ON_HIP, HANGING, tilt=-2),
    "welcome": Pose(Look(("smiling", "smiling"), ("raised", "raised"), "grin"), HANGING, WAVING, tilt=-5),
    "cheering": Pose(Look(("shut", "shut"), ("raised", "raised"), "laugh", blush=0.65), RAISED, RAISED, tilt=-4),
    "sad": Pose(
        Look(("drooping", "drooping"), ("worried", "worried"), "pout", gaze=(0, 3), blush=0.3),
        CLASPED,
        CLASPED,
        tilt=7,
        droop=9,
        flourish=_tear(),
    ),
    "surprise": Pose(Look(("wide", "wide"), ("high", "high"), "gasp", gaze=(1, -2)), STARTLED, STARTLED),
    "thinking": Pose(Look(("open", "open"), ("level", "high"), "wry", gaze=(6, -5)), ACROSS, AT_CHIN, tilt=-7),
    "angry": Pose(
        Look(("narrow", "narrow"), ("frowning", "frowning"), "scold", gaze=(2, 2), blush=0.66),
        FIST_ON_HIP,
        FIST_ON_HIP,
        tilt=3,
        droop=5,
        flourish=_temper(),
    ),
    "happy": Pose(Look(("smiling", "shut"), ("raised", "level"), "grin", blush=0.65), ON_HEART, THUMB_UP, tilt=5),
}
EXPRESSIONS = tuple(POSES)


def _torso(person):
    shoulder, waist = 90 * person.shoulders, 66 * person.waist
    chest, hip = shoulder - 4, max(88, waist + 6)
    return (
        f"M{-hip} 30C{-hip} -40 {-waist} -60 {-waist} -104C{-waist} -150 {-chest} -170 {-chest} -206"
        f"Q{6 - chest} -250 {-shoulder} -293Q-60 -304 -28 -320H34Q62 -304 {shoulder} -293Q{chest - 6} -250 {chest} -206"
        f"C{chest} -170 {waist} -150 {waist} -104C{waist} -60 {hip} -40 {hip} 30Z"
    )


def _neck(person):
    shape = path(NECK, person.skin, **stroke(flushed(person.skin, 0.52), 2))
    return [shape, clipped(shape, oval(8, -350, 50, 30, flushed(person.skin, 0.35), filter=blur(4)))]


def portrait(person, expression):
    pose, outfit, torso = POSES[expression], person.outfit, _torso(person)
    hair = person.hairstyle(person.hair)
    spread = 90 * (person.shoulders - 1)

    def on_head(*parts):
        return at(NAPE[0], NAPE[1] + pose.droop, at(0, -HEAD_ABOVE_NAPE, parts), turn=pose.tilt)

    def on_both_sides(draw):
        sides = ((-1, pose.left), (1, pose.right))
        return [at(spread * side, 0, draw(person, arm), scale=(side, 1)) for side, arm in sides]

    def forearm_in_front(person, arm):
        """Cut away round the elbow, where it would show as a joint."""
        body = path(torso, WHITE, transform=f"translate({-spread:.1f})", **stroke(WHITE, 4))
        return masked([body, circle(*arm.wrist, 88, WHITE)], forearm(person, arm))

    folds = line("M-70 -150Q-52 -136 -36 -136M70 -128Q54 -116 38 -118", SHADE, 2.5, opacity=0.14)
    return [
        on_head(hair.back),
        on_both_sides(whole_arm),
        modelled(torso, outfit.colour, outfit.layers, folds),
        _neck(person),
        shadowed(outfit.trim, opacity=0.25),
        on_head(face(person, pose.look, hair.fringe), hair.front, person.accessories, outfit.hat, pose.flourish),
        on_both_sides(forearm_in_front),
        on_both_sides(hand),
    ]


def portraits(person):
    """The drawing of each expression, for pictures with the frame FRAME."""
    return {expression: portrait(person, expression) for expression in EXPRESSIONS}
