"""Smooth curves through the rows a table is known at.

Monotone piecewise-cubic Hermite curves (the Fritsch-Carlson scheme): the
curve passes through every anchor, never overshoots between two of them and
keeps a local extremum exactly where the anchors turn.
"""


def slopes(xs, ys, first=None, last=None):
    """The curve's slope at each anchor: a weighted harmonic mean of the
    neighbouring secants, zero where the data turn. An end slope not given is
    the one-sided three-point estimate, kept from overshooting."""
    n = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    secant = [(ys[i + 1] - ys[i]) / h[i] for i in range(n - 1)]
    m = [0.0] * n
    for i in range(1, n - 1):
        if secant[i - 1] * secant[i] <= 0:
            continue
        w1 = 2 * h[i] + h[i - 1]
        w2 = h[i] + 2 * h[i - 1]
        m[i] = (w1 + w2) / (w1 / secant[i - 1] + w2 / secant[i])

    def end(h0, h1, s0, s1):
        if n < 3:
            return s0
        d = ((2 * h0 + h1) * s0 - h0 * s1) / (h0 + h1)
        if d * s0 <= 0:
            return 0.0
        if s0 * s1 <= 0 and abs(d) > abs(3 * s0):
            return 3 * s0
        return d

    m[0] = end(h[0], h[1] if n > 2 else 0, secant[0], secant[1] if n > 2 else 0) if first is None else first
    m[-1] = end(h[-1], h[-2] if n > 2 else 0, secant[-1], secant[-2] if n > 2 else 0) if last is None else last
    return m


def hermite(xs, ys, ms, x):
    """The cubic between the two anchors around x; an anchor's own value at it."""
    if x in xs:
        return ys[xs.index(x)]
    i = max(k for k in range(len(xs) - 1) if xs[k] <= x)
    h = xs[i + 1] - xs[i]
    t = (x - xs[i]) / h
    h00 = (1 + 2 * t) * (1 - t) ** 2
    h10 = t * (1 - t) ** 2
    h01 = t * t * (3 - 2 * t)
    h11 = t * t * (t - 1)
    return h00 * ys[i] + h10 * h * ms[i] + h01 * ys[i + 1] + h11 * h * ms[i + 1]


def curve(anchors, first=None, last=None):
    """The curve through (x, y) anchors over their range, as a function."""
    xs = [float(x) for x, _ in anchors]
    ys = [float(y) for _, y in anchors]
    ms = slopes(xs, ys, first, last)

    def f(x):
        if not xs[0] <= x <= xs[-1]:
            raise ValueError(f"{x} outside {xs[0]}..{xs[-1]}")
        return hermite(xs, ys, ms, float(x))

    return f


def periodic_curve(anchors, period=360.0):
    """The curve through anchors over one period (-period/2, period/2], which
    continues smoothly across the ends: the anchors wrap around."""
    half = period / 2
    inner = sorted((float(x), float(y)) for x, y in anchors if -half < float(x) <= half)
    ring = [(x - period, y) for x, y in inner[-3:]] + inner + [(x + period, y) for x, y in inner[:3]]
    xs = [x for x, _ in ring]
    ys = [y for _, y in ring]
    ms = slopes(xs, ys)

    def f(x):
        x = float(x)
        while x <= -half:
            x += period
        while x > half:
            x -= period
        return hermite(xs, ys, ms, x)

    return f
