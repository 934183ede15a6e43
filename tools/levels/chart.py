"""Plots the win rate by level as SVG, with the mean of each stretch of the rhythm."""

from statistics import mean

import rhythm

WIDTH, HEIGHT, MARGIN = 1400, 360, 44


def plot(rates):
    last = max(rates)

    def x_of(number):
        return round(MARGIN + (WIDTH - 2 * MARGIN) * number / last, 1)

    def y_of(rate):
        return round(HEIGHT - MARGIN - (HEIGHT - 2 * MARGIN) * rate, 1)

    def label(x, y, text, color="#000"):
        # A halo of the background keeps a label readable over the curve.
        style = 'font-family="sans-serif" font-size="13" font-weight="bold" stroke="#fff6e6" stroke-width="4"'
        style += ' paint-order="stroke"'
        return f'<text x="{x}" y="{y}" text-anchor="middle" {style} fill="{color}">{text}</text>'

    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff6e6"/>']
    for percent in range(0, 101, 25):
        y = y_of(percent / 100)
        parts += [f'<path d="M{MARGIN} {y}H{WIDTH - MARGIN}" stroke="#e2c9a8"/>', label(22, y + 4, f"{percent}%")]
    parts += [label(x_of(number), HEIGHT - 20, number) for number in range(100, last + 1, 100)]
    points = " ".join(f"{x_of(number)},{y_of(rate)}" for number, rate in sorted(rates.items()))
    parts.append(f'<polyline points="{points}" fill="none" stroke="#8d5bd6"/>')
    for first, last_of_stretch, _ in rhythm.STRETCHES:
        numbers = [number for number in rates if first <= number <= last_of_stretch]
        if numbers:
            stretch_mean = mean(rates[number] for number in numbers)
            y, left, right = y_of(stretch_mean), x_of(first - 1), x_of(min(last_of_stretch, last))
            parts.append(f'<path d="M{left} {y}H{right}" stroke="#d5573b" stroke-width="3"/>')
            parts.append(label((left + right) / 2, y - 8, f"{stretch_mean:.0%}", "#d5573b"))
    parts.append(label(WIDTH / 2, 24, "The reference player's win rate by level, on seeds that the tuning did not use"))
    parts.append(label(WIDTH / 2, 42, "and the mean of each stretch", "#d5573b"))
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
    return "\n".join([opening, *parts, "</svg>\n"])
