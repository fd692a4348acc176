#!/usr/bin/env python3
"""Writes the four answer-cell pictures of the demo risk questionnaire into
data/demo/bmp/: Checked.bmp, UnChecked.bmp (a tick box) and Radio.bmp,
UnRadio.bmp (a radio button), 16 x 16 pixels, 24-bit Windows bitmaps drawn
here. Demo data, not for flight.

Run from anywhere: python3 scripts/gen_risk_pictures.py. Standard library only.
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "demo", "bmp")
SIDE = 16
WHITE, BLACK, GREY = (255, 255, 255), (0, 0, 0), (128, 128, 128)


def tick_box(checked):
    px = [[WHITE] * SIDE for _ in range(SIDE)]
    for i in range(1, SIDE - 1):
        for (x, y) in ((i, 1), (i, SIDE - 2), (1, i), (SIDE - 2, i)):
            px[y][x] = GREY
    if checked:
        # A tick: down from (4, 8) to (7, 11), then up to (12, 4), two pixels thick.
        stroke = [(4 + k, 8 + k) for k in range(4)] + [(7 + k, 11 - (7 * k) // 5) for k in range(6)]
        for (x, y) in stroke:
            for (dx, dy) in ((0, 0), (0, -1)):
                px[y + dy][x + dx] = BLACK
    return px


def radio(chosen):
    px = [[WHITE] * SIDE for _ in range(SIDE)]
    c = (SIDE - 1) / 2
    for y in range(SIDE):
        for x in range(SIDE):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if 5.8 <= d <= 7.0:
                px[y][x] = GREY
            elif chosen and d <= 3.2:
                px[y][x] = BLACK
    return px


def write_bmp(path, px):
    row_bytes = (SIDE * 3 + 3) // 4 * 4
    data = b""
    for y in reversed(range(SIDE)):  # bitmaps store the bottom row first
        row = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in px[y])
        data += row + b"\0" * (row_bytes - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIDE, SIDE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_bmp(os.path.join(OUT, "Checked.bmp"), tick_box(True))
    write_bmp(os.path.join(OUT, "UnChecked.bmp"), tick_box(False))
    write_bmp(os.path.join(OUT, "Radio.bmp"), radio(True))
    write_bmp(os.path.join(OUT, "UnRadio.bmp"), radio(False))


if __name__ == "__main__":
    main()
