"""The area page: plan (400 x 300, stands in for a card that has not arrived) and frame (around a 312 x 234 card)."""

from kit import SHADE, WHITE, Sheet, blur, centred, dim, group, line, lit, radial, rect, stroke

sheet = Sheet("areas")

PAPER = "#3f7fd6"
MOULDING = "#e2a465"
HOUSE = (
    "M-150 92H150M-96 92V-14M96 92V-14M-118 2L0 -98L118 2M52 -54V-90H76V-34"
    "M-20 92V38A20 20 0 0 1 20 38V92M-76 14H-40V54H-76ZM-58 14V54M-76 34H-40M40 14H76V54H40ZM58 14V54M40 34H76"
    "M0 -52A16 16 0 1 0 0.1 -52"
)
MEASURES = "M-96 116H96M-96 108V124M96 108V124M-160 92V-98M-168 92H-152M-168 -98H-152"


@sheet.picture(frame=centred(400, 300))
def plan():
    grid = "".join(f"M{step} -150V150M-200 {step}H200" for step in range(-200, 201, 25))
    return [
        rect(*centred(400, 300), 0, radial(lit(PAPER, 0.15), dim(PAPER, 0.15), radius=0.7)),
        line(grid, WHITE, 1, opacity=0.18),
        line(HOUSE, WHITE, 4.5, opacity=0.92),
        line(MEASURES, WHITE, 2, opacity=0.55),
    ]


@sheet.picture(frame=centred(332, 254))
def frame():
    def ring(colour, width, **style):
        return rect(*centred(312, 234), 9, "none", **stroke(colour, width), **style)

    shade = group(ring(SHADE, 12, filter=blur(2)), opacity=0.25)
    return [shade, ring(dim(MOULDING, 0.35), 11), ring(MOULDING, 7.5), ring(lit(MOULDING, 0.5), 2)]
