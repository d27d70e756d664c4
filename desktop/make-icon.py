#!/usr/bin/env python3
"""Draws the program's icon: a calendar page with the finish day marked in
gold and a research flask beside it. Writes the scalable SVG and PNGs of the
hicolor sizes from one list of shapes (standard library only).

Run from anywhere: python3 desktop/make-icon.py
"""
import os
import struct
import zlib

APP_ID = "io.github.valdmark2.ResearchAssistant"
SIZES = [16, 24, 32, 48, 64, 128, 256]
HERE = os.path.dirname(os.path.abspath(__file__))


def rrect(x0, y0, x1, y1, r, colour):
    return ("rrect", (x0, y0, x1, y1, r), colour)


def poly(points, colour):
    return ("poly", points, colour)


def flask(grow):
    """The flask's outline, widened by `grow` units."""
    g = grow
    return [(178 - g, 118 - g), (200 + g, 118 - g), (200 + g, 154), (234 + g, 224), (228 + g, 238 + g),
            (150 - g, 238 + g), (144 - g, 224), (178 - g, 154)]


def liquid():
    top = 188
    left = 178 - (top - 154) * 34 / 70
    right = 200 + (top - 154) * 34 / 70
    return [(left, top), (right, top), (234, 224), (228, 238), (150, 238), (144, 224)]


# Painted in order, later shapes over earlier ones; coordinates on a 256 grid.
SHAPES = [
    rrect(8, 8, 248, 248, 44, "#24324a"),                 # tile
    rrect(36, 50, 196, 212, 16, "#f4f1e8"),               # calendar page
    rrect(36, 50, 196, 98, 16, "#c0392b"),                # header
    rrect(36, 80, 196, 98, 0, "#c0392b"),
    rrect(68, 34, 82, 68, 7, "#d9dee6"),                  # rings
    rrect(150, 34, 164, 68, 7, "#d9dee6"),
]
for row in range(3):
    for col in range(4):
        x, y = 52 + col * 34, 112 + row * 32
        SHAPES.append(rrect(x, y, x + 26, y + 22, 4, "#e8a317" if (row, col) == (1, 2) else "#c3cad4"))
SHAPES += [
    poly(flask(7), "#1b2538"),                            # flask outline
    poly(flask(0), "#d6edf3"),                            # glass
    poly(liquid(), "#3fae6a"),                            # what is being researched
    rrect(171, 110, 207, 122, 5, "#1b2538"),              # lip
]


def inside(shape, x, y):
    kind, g, _ = shape
    if kind == "rrect":
        x0, y0, x1, y1, r = g
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    hit = False
    n = len(g)
    for i in range(n):
        (xa, ya), (xb, yb) = g[i], g[(i + 1) % n]
        if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
            hit = not hit
    return hit


def bbox(shape):
    kind, g, _ = shape
    if kind == "rrect":
        return g[0], g[1], g[2], g[3]
    xs = [p[0] for p in g]
    ys = [p[1] for p in g]
    return min(xs), min(ys), max(xs), max(ys)


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def render(size, samples=4):
    boxes = [bbox(s) for s in SHAPES]
    colours = [rgb(s[2]) for s in SHAPES]
    scale = 256.0 / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    for i in range(len(SHAPES) - 1, -1, -1):
                        x0, y0, x1, y1 = boxes[i]
                        if x0 <= x <= x1 and y0 <= y <= y1 and inside(SHAPES[i], x, y):
                            cr, cg, cb = colours[i]
                            r += cr
                            g += cg
                            b += cb
                            a += 255
                            break
            n = samples * samples
            if a:
                covered = a / 255
                row += bytes((round(r / covered), round(g / covered), round(b / covered), round(a / n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for kind, g, colour in SHAPES:
        if kind == "rrect":
            x0, y0, x1, y1, r = g
            out.append(f'  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
                       f'rx="{r:g}" fill="{colour}"/>')
        else:
            points = " ".join(f"{x:g},{y:g}" for x, y in g)
            out.append(f'  <polygon points="{points}" fill="{colour}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    base = os.path.join(HERE, "icons", "hicolor")
    os.makedirs(os.path.join(base, "scalable", "apps"), exist_ok=True)
    with open(os.path.join(base, "scalable", "apps", APP_ID + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        folder = os.path.join(base, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, APP_ID + ".png"), "wb") as f:
            f.write(png(render(size), size))


if __name__ == "__main__":
    main()
