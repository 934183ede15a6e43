"""Valances, which hang down from the origin over the top of a window."""

from .. import GOLD, ball, circle, dim, line, mirrored, pad, shadowed, solid


def arched_valance(width, colour, trim=GOLD):
    half = width / 2
    hem = f"M{half} 62Q{half - 44} 62 {half - 52} 44Q0 20 {52 - half} 44Q{44 - half} 62 {-half} 62"
    return shadowed(solid(f"{hem}V0H{half}Z", colour), line(hem, trim, 3.5), pad(-half - 4, -4, width + 8, 9, 3, trim))


def pennant_valance(width, colour, trim=GOLD, count=7):
    step = width / count

    def pennant(x):
        cloth = solid(f"M{x} 0h{step}v34l{-step / 2} 18l{-step / 2} -18Z", colour)
        tassel = circle(x + step / 2, 56, 4, ball(trim))
        return [cloth, line(f"M{x + 3} 30l{step / 2 - 3} 15l{step / 2 - 3} -15", trim, 2), tassel]

    pennants = [pennant(index * step - width / 2) for index in range(count)]
    return shadowed(pennants, pad(-width / 2 - 3, -4, width + 6, 12, 3, dim(colour, 0.15)))


def cornice_valance(width, wood, inlay=GOLD):
    half = width / 2
    key = mirrored(line(f"M{x} 36v-17h14v11h-7m-7 6h21", inlay, 1.8) for x in range(3, int(half) - 22, 21))
    mouldings = [pad(-half - 7, -4, width + 14, 12, 3, wood), pad(-half - 3, 44, width + 6, 7, 3, wood)]
    return shadowed(pad(-half, 0, width, 48, 1, wood), key, mouldings)
