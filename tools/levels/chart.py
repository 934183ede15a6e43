"""Plots the win rate by level as SVG."""

WIDTH, HEIGHT, MARGIN = 1400, 360, 44


def plot(rates):
    last = max(rates)

    def x_of(number):
        return round(MARGIN + (WIDTH - 2 * MARGIN) * number / last, 1)

    def y_of(rate):
        return round(HEIGHT - MARGIN - (HEIGHT - 2 * MARGIN) * rate, 1)

    def label(x, y, text):
        return f'<text x="{x}" y="{y}" text-anchor="middle" font-family="sans-serif" font-size="13">{text}</text>'

    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff6e6"/>']
    for percent in range(0, 101, 25):
        y = y_of(percent / 100)
        parts += [f'<path d="M{MARGIN} {y}H{WIDTH - MARGIN}" stroke="#e2c9a8"/>', label(22, y + 4, f"{percent}%")]
    parts += [label(x_of(number), HEIGHT - 20, number) for number in range(100, last + 1, 100)]
    points = " ".join(f"{x_of(number)},{y_of(rate)}" for number, rate in sorted(rates.items()))
    parts.append(f'<polyline points="{points}" fill="none" stroke="#8d5bd6"/>')
    parts.append(label(WIDTH / 2, 24, "The reference player's win rate by level, on seeds that the tuning did not use"))
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
    return "\n".join([opening, *parts, "</svg>\n"])
